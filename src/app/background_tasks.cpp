#include "app/payroll_app.h"

#include <QPushButton>
#include <atomic>
#include <exception>
#include <string>
#include <system_error>
#include <thread>

#include "app/error_report.h"

namespace punchtally {
namespace {

std::atomic<int> unfinished_tasks{0};

// Everything a task thread uses beyond the window's own members, owned by the
// thread itself.
struct Task {
  PayrollApp* app;
  WorkBody target;
  std::shared_ptr<RosnetAutomation> automation;
};

}  // namespace

int unfinished_task_threads() { return unfinished_tasks.load(std::memory_order_acquire); }

void PayrollApp::set_busy(bool busy) {
  worker_running = busy;
  for (QPushButton* button : {login_button, open_report_button, run_export_button, close_button}) {
    button->setEnabled(!busy);
  }
}

void PayrollApp::run_background(WorkBody target) {
  if (worker_running) return;
  set_busy(true);
  unfinished_tasks.fetch_add(1, std::memory_order_acq_rel);
  auto task = std::make_unique<Task>(Task{this, std::move(target), rosnet});
  // Detached, so that a task never holds the program open. The count drops
  // only once the task has released everything it owned.
  try {
    std::thread([task = std::move(task)]() mutable {
      {
        const std::unique_ptr<Task> owned = std::move(task);
        owned->app->runner(owned->target);
      }
      unfinished_tasks.fetch_sub(1, std::memory_order_acq_rel);
    }).detach();
  } catch (const std::system_error& error) {
    // Without a thread there is no task to report or reset; do both here so
    // the window stays usable.
    unfinished_tasks.fetch_sub(1, std::memory_order_acq_rel);
    set_busy(false);
    dialogs_(DialogKind::Error, "Error", std::string("Could not start the background task: ") + error.what());
  }
}

void PayrollApp::runner(const WorkBody& target) const {
  try {
    target.run();
  } catch (...) {
    const ErrorReport report = describe_error(std::current_exception(), target.name);
    threadsafe_log("ERROR: " + report.message + "\n\n" + report.trace);
    post_dialog(DialogKind::Error, "Error", report.message);
  }
  post(gate_, [](PayrollApp& app) { app.set_busy(false); });
}

}  // namespace punchtally
