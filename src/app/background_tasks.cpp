// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPushButton>
#include <exception>
#include <string>
#include <system_error>

#include "app/error_report.h"
#include "app/input_text.h"
#include "app/payroll_app.h"
#include "app/task_progress.h"

namespace punchtally {

void run_task(const WorkBody& target, const TaskContext& task) {
  try {
    target.run(task);
  } catch (...) {
    const ErrorReport report = describe_error(std::current_exception(), target.name);
    // The driver's detail is for diagnosis, like the trace: the log holds
    // it, the dialog does not.
    const std::string detail = report.detail.empty() ? std::string() : report.detail + "\n\n";
    task.ui.log("ERROR: " + report.message + "\n\n" + detail + report.trace);
    task.ui.dialog(DialogKind::Error, "Error", report.message);
  }
  task.ui.task_ended();
}

void PayrollApp::set_busy(bool busy) {
  worker_running_ = busy;
  for (QPushButton* button : action_buttons_) button->setEnabled(!busy);
}

void PayrollApp::step_began(TaskStep begun) {
  progress_->begin_step(begun);
  // The sign-in's waits for the person: "Close Browser" ends them.
  const bool person_answers = begun == TaskStep::EnteringCode || begun == TaskStep::AnsweringPortal;
  if (worker_running_) action_buttons_[3]->setEnabled(person_answers && !close_after_task_);
}

void PayrollApp::task_ended() {
  progress_->finish();
  set_busy(false);
  if (close_after_task_) {
    close_after_task_ = false;
    start_close_browser();
  }
}

void PayrollApp::run_background(const WorkBody& target) {
  if (worker_running_) return;
  set_busy(true);
  // The inputs as the task starts, for a task that works with the values
  // just checked.
  TaskContext task{rosnet_, UiHandle(gate_), runner_.stop_token(), current_values(*inputs_)};
  try {
    runner_.start([target, task = std::move(task)] { run_task(target, task); });
  } catch (const std::system_error& error) {
    // Without a thread there is no task to report or reset; do both here so
    // the window stays usable.
    set_busy(false);
    dialogs_(DialogKind::Error, "Error", std::string("Could not start the background task: ") + error.what());
  }
}

}  // namespace punchtally
