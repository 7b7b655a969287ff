#include "app/payroll_app.h"

#include <QPlainTextEdit>
#include <QWidget>
#include <stdexcept>

#include "app/input_text.h"
#include "document/export_to_word.h"
#include "hours/value_error.h"

namespace punchtally {

void PayrollApp::start_login() {
  try {
    validate_credentials();
  } catch (const ValueError& error) {
    dialogs_(DialogKind::Error, "Input Error", error.what());
    return;
  }
  log_box->clear();
  threadsafe_log("Starting login...");
  run_background({"login_worker", [this] { login_worker(); }});
}

void PayrollApp::start_open_report() {
  if (!rosnet->has_browser()) {
    dialogs_(DialogKind::Error, "No Browser", "Log in first.");
    return;
  }
  threadsafe_log("Opening the Employee Punch Report page...");
  run_background({"open_report_worker", [this] { open_report_worker(); }});
}

void PayrollApp::start_run_export() {
  try {
    validate_credentials();
    validate_dates_and_output();
  } catch (const ValueError& error) {
    dialogs_(DialogKind::Error, "Input Error", error.what());
    return;
  }
  threadsafe_log("Starting automated export...");
  run_background({"export_worker", [this] { export_worker(); }});
}

void PayrollApp::start_close_browser() {
  run_background({"close_browser_worker", [this] { close_browser_worker(); }});
}

void PayrollApp::login_worker() const {
  const std::string username = trimmed(username_var);
  const std::string password = trimmed(password_var);
  const BrowserMode mode = headless_var.get() ? BrowserMode::Headless : BrowserMode::Windowed;
  rosnet->login(username, password, mode);
  post_dialog(DialogKind::Information, "Logged In", "ROSNET login completed.");
}

void PayrollApp::open_report_worker() const {
  rosnet->focus_existing_report_tab_or_open();
  post_dialog(DialogKind::Information, "Ready", "Employee Punch Report page is open.");
}

void PayrollApp::close_browser_worker() const { rosnet->close_browser(); }

void PayrollApp::export_worker() const {
  if (!rosnet->has_browser()) throw std::runtime_error("Browser is not open. Log in first.");
  rosnet->focus_existing_report_tab_or_open();
  rosnet->fill_report_dates_and_run(trimmed(start_date_var), trimmed(end_date_var));
  const std::vector<PunchRow> rows = rosnet->scrape_visible_table();

  const std::string path = trimmed(output_var);
  threadsafe_log("Writing Word document: " + path);
  export_to_word(rows, trimmed(start_date_var), trimmed(end_date_var), path);

  const std::string result = "Done. Exported " + std::to_string(rows.size()) + " row(s) to:\n" + path;
  threadsafe_log(result);
  post_dialog(DialogKind::Information, "Success", result);
}

void PayrollApp::on_close_window() {
  try {
    rosnet->close_browser();
  } catch (...) {
    // The window goes whatever happened to the browser.
  }
  gate_->open = false;
  root->deleteLater();
}

}  // namespace punchtally
