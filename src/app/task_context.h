// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <stop_token>

#include "app/ui_gate.h"
#include "app/window_inputs.h"
#include "portal/rosnet_automation.h"

namespace punchtally {

// Everything a task works with. The task shares the automation with its
// window and reads the window's inputs only through ui, or as they were when
// it started; stop is requested when the window goes.
struct TaskContext {
  std::shared_ptr<RosnetAutomation> automation;
  UiHandle ui;
  std::stop_token stop;
  InputValues started_with{};
};

// A background task's work and the name its error trace shows.
struct WorkBody {
  const char* name;
  std::function<void(const TaskContext& task)> run;
};

// The work that each of the window's action buttons starts.
struct WindowTasks {
  WorkBody login;
  WorkBody open_report;
  WorkBody run_export;
  WorkBody close_browser;
};

// The program's own: sign-in, the report page, the export, the browser's
// close.
WindowTasks payroll_tasks();

// Runs target on the calling thread: reports an error that escapes it to the
// window, and then tells the window that the task has ended.
void run_task(const WorkBody& target, const TaskContext& task);

}  // namespace punchtally
