// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <stop_token>

#include "app/ui_gate.h"
#include "portal/rosnet_automation.h"

namespace punchtally {

// Everything a task works with. The task shares the automation with its
// window and reads the window's inputs only through ui; stop is requested
// when the window goes.
struct TaskContext {
  std::shared_ptr<RosnetAutomation> automation;
  UiHandle ui;
  std::stop_token stop;
};

// A background task's work and the name its error trace shows.
struct WorkBody {
  const char* name;
  std::function<void(const TaskContext& task)> run;
};

// Runs target on the calling thread: reports an error that escapes it to the
// window, and then tells the window that the task has ended.
void run_task(const WorkBody& target, const TaskContext& task);

}  // namespace punchtally
