#include <QPlainTextEdit>
#include <stdexcept>

#include "app/input_text.h"
#include "app/payroll_app.h"
#include "document/export_to_word.h"
#include "hours/value_error.h"

namespace punchtally {
namespace {

// The work bodies, run on a task thread with only what the task owns.

void login_worker(const TaskContext& task) {
  const std::string username = trimmed(task.inputs->username_var);
  const std::string password = trimmed(task.inputs->password_var);
  const BrowserMode mode = task.inputs->headless_var.get() ? BrowserMode::Headless : BrowserMode::Windowed;
  task.automation->login(username, password, mode);
  task.ui.dialog(DialogKind::Information, "Logged In", "ROSNET login completed.");
}

void open_report_worker(const TaskContext& task) {
  task.automation->focus_existing_report_tab_or_open();
  task.ui.dialog(DialogKind::Information, "Ready", "Employee Punch Report page is open.");
}

void close_browser_worker(const TaskContext& task) { task.automation->close_browser(); }

void export_worker(const TaskContext& task) {
  RosnetAutomation& rosnet = *task.automation;
  const WindowInputs& inputs = *task.inputs;
  if (!rosnet.has_browser()) throw std::runtime_error("Browser is not open. Log in first.");
  rosnet.focus_existing_report_tab_or_open();
  rosnet.fill_report_dates_and_run(trimmed(inputs.start_date_var), trimmed(inputs.end_date_var));
  const std::vector<PunchRow> rows = rosnet.scrape_visible_table();

  // Read again here, after the report: an edit made meanwhile counts.
  const std::string path = trimmed(inputs.output_var);
  task.ui.log("Writing Word document: " + path);
  export_to_word(rows, trimmed(inputs.start_date_var), trimmed(inputs.end_date_var), path);

  const std::string result = "Done. Exported " + std::to_string(rows.size()) + " row(s) to:\n" + path;
  task.ui.log(result);
  task.ui.dialog(DialogKind::Information, "Success", result);
}

}  // namespace

void PayrollApp::start_login() {
  try {
    validate_credentials();
  } catch (const ValueError& error) {
    show_dialog(DialogKind::Error, "Input Error", error.what());
    return;
  }
  log_box_->clear();
  threadsafe_log("Starting login...");
  run_background({"login_worker", login_worker});
}

void PayrollApp::start_open_report() {
  if (!rosnet_->has_browser()) {
    show_dialog(DialogKind::Error, "No Browser", "Log in first.");
    return;
  }
  threadsafe_log("Opening the Employee Punch Report page...");
  run_background({"open_report_worker", open_report_worker});
}

void PayrollApp::start_run_export() {
  try {
    validate_credentials();
    validate_dates_and_output();
  } catch (const ValueError& error) {
    show_dialog(DialogKind::Error, "Input Error", error.what());
    return;
  }
  threadsafe_log("Starting automated export...");
  run_background({"export_worker", export_worker});
}

void PayrollApp::start_close_browser() { run_background({"close_browser_worker", close_browser_worker}); }

}  // namespace punchtally
