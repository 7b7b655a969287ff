#pragma once

#include <functional>
#include <memory>

#include "app/ui_gate.h"
#include "app/window_inputs.h"
#include "portal/rosnet_automation.h"

namespace punchtally {

// Everything a task works with, owned by the task: it stays valid however
// long the task runs after its window is gone.
struct TaskContext {
  std::shared_ptr<RosnetAutomation> automation;
  std::shared_ptr<const WindowInputs> inputs;
  UiHandle ui;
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
