// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <vector>

#include "narration/task_step.h"

class QLabel;
class QProgressBar;

namespace punchtally {

// The slim progress bar and step name beside the action buttons: hidden
// while no task runs, shown from a task's first step until it ends.
class TaskProgress : public QWidget {
  Q_OBJECT

 public:
  explicit TaskProgress(QWidget* parent);

  // The steps of the task about to start, in their order.
  void plan(std::vector<TaskStep> steps);
  // Shows "{i} of {n}: {step}"; a step outside the plan is not shown.
  void begin_step(TaskStep step);
  // Hides the bar and forgets the plan.
  void finish();

 signals:
  // Each step as it begins, whether the plan lists it or not.
  void step_begun(punchtally::TaskStep step);
  // The text of each step as it is shown.
  void step_shown(const QString& text);

 private:
  std::vector<TaskStep> steps_;
  QProgressBar* bar_ = nullptr;
  QLabel* label_ = nullptr;
};

// The steps of each of the window's tasks, from their plans.
std::vector<TaskStep> login_steps();
std::vector<TaskStep> open_report_steps();
std::vector<TaskStep> export_steps();
std::vector<TaskStep> close_browser_steps();

}  // namespace punchtally
