// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/task_progress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <span>

#include "narration/task_plans.h"

namespace punchtally {
namespace {

// Shows how far a task has come through its plan. plan() stores the order of steps, begin_step()
// looks the new step up there and shows its position, and finish() hides the bar and drops the
// plan. The plan has to be set before the first step, because a step not found in it changes
// nothing on screen.
constexpr int BAR_WIDTH = 120;
constexpr int BAR_HEIGHT = 8;

std::vector<TaskStep> steps_of(std::span<const PlannedStep> plan) {
  std::vector<TaskStep> steps;
  steps.reserve(plan.size());
  for (const PlannedStep& planned : plan) steps.push_back(planned.step);
  return steps;
}

}  // namespace

TaskProgress::TaskProgress(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 0, 0, 0);
  row->setSpacing(8);
  bar_ = new QProgressBar(this);
  bar_->setTextVisible(false);
  bar_->setFixedSize(BAR_WIDTH, BAR_HEIGHT);
  label_ = new QLabel(this);
  label_->setTextFormat(Qt::PlainText);
  // The label's text, the step, is its name for a screen reader.
  bar_->setAccessibleName("Task progress");
  bar_->setAccessibleDescription("How far the running task has come; the step is written beside it.");
  label_->setAccessibleDescription("The running task's step.");
  row->addWidget(bar_, 0, Qt::AlignVCenter);
  row->addWidget(label_, 0, Qt::AlignVCenter);
  // Stays hidden until begin_step() meets a planned step.
  hide();
}

void TaskProgress::plan(std::vector<TaskStep> steps) { steps_ = std::move(steps); }

void TaskProgress::begin_step(TaskStep step) {
  emit step_begun(step);
  // The first match counts, so a step listed twice would show its earlier position both times.
  const auto found = std::find(steps_.begin(), steps_.end(), step);
  if (found == steps_.end()) return;
  const int index = static_cast<int>(found - steps_.begin());
  const int count = static_cast<int>(steps_.size());
  // A range of 0 to 0 is Qt's busy indicator.
  if (step_measure(step) == StepMeasure::OpenEnded) {
    bar_->setRange(0, 0);
  } else {
    bar_->setRange(0, count);
    // The value counts the steps before this one: the third of five sets 2 of 5, and the last sets
    // 4, so the bar is not full while a step still runs.
    bar_->setValue(index);
  }
  const std::string_view name = step_name(step);
  // The name is filled in last, so a "%1" inside it would stay as plain text.
  const QString text = QString("%1 of %2: %3")
                           .arg(index + 1)
                           .arg(count)
                           .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  label_->setText(text);
  show();
  emit step_shown(text);
}

void TaskProgress::finish() {
  hide();
  // With an empty plan, a step that begins after this stays off screen until the next plan().
  steps_.clear();
  label_->clear();
}

std::vector<TaskStep> login_steps() { return steps_of(SIGN_IN_STEPS); }

std::vector<TaskStep> open_report_steps() { return steps_of(OPEN_REPORT_STEPS); }

std::vector<TaskStep> export_steps() { return steps_of(EXPORT_STEPS); }

std::vector<TaskStep> close_browser_steps() { return steps_of(CLOSE_BROWSER_STEPS); }

}  // namespace punchtally
