// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "app/input_text.h"
#include "app/payroll_app.h"
#include "app/task_progress.h"
#include "error/value_error.h"
#include "export/export_files.h"
#include "export/export_road.h"
#include "export/export_wording.h"
#include "narration/task_plans.h"
#include "portal/portal_error.h"

namespace punchtally {
namespace {

// The work bodies, run on a task thread with only what the task owns.

// Signs in with the inputs as they were when the task started: the values
// just checked are the ones the sign-in sends.
void login_worker(const TaskContext& task) {
  const InputValues& inputs = task.started_with;
  const BrowserMode mode = inputs.headless ? BrowserMode::Headless : BrowserMode::Windowed;
  try {
    task.automation->login(inputs.username, inputs.password, mode);
  } catch (const CodeWaitEndedError& ended) {
    // The person pressed "Close Browser"; the window closes it once this
    // task has ended.
    task.ui.log(ended.what());
    return;
  }
  task.ui.dialog(DialogKind::Information, "Logged In", "ROSNET login completed.");
}

void open_report_worker(const TaskContext& task) {
  task.automation->focus_existing_report_tab_or_open();
  task.ui.dialog(DialogKind::Information, "Ready", "Employee Punch Report page is open.");
}

// The close is announced here, by its task: a sign-in that closes a headless
// browser at a code page closes it as part of its own failure.
void close_browser_worker(const TaskContext& task) {
  task.automation->step(listed(TaskStep::ClosingBrowser, CLOSE_BROWSER_STEPS));
  task.automation->close_browser();
}

void export_worker(const TaskContext& task) {
  RosnetAutomation& rosnet = *task.automation;
  if (!rosnet.has_browser()) throw BrowserNotOpenError();
  rosnet.focus_existing_report_tab_or_open();
  // One reading of the dates serves the report and the document, so that
  // the document names the range the report covered whatever is typed
  // meanwhile.
  const InputValues before_report = task.ui.read_inputs(task.stop);
  const std::string& start_date = before_report.start_date;
  const std::string& end_date = before_report.end_date;
  ResultPage page = rosnet.fill_report_dates_and_run(start_date, end_date);
  const ReportReading reading = rosnet.scrape_visible_table(std::move(page));
  ExportRequest request{start_date, end_date, [&task](const std::string& line) { task.ui.log(line); },
                        [&rosnet] { return rosnet.current_input_values(); }};
  request.steps = [&rosnet](TaskStep begun) { rosnet.step(begun); };
  request.warning = [&task](const std::string& warning) { task.ui.log("WARNING: " + warning); };
  request.note = [&task](const std::string& note) { task.ui.log(note); };
  ExportResult result = export_report(source_of(reading, "the page after submit"), request);

  // Read here, after the report: an edit made meanwhile counts.
  const ExportTargets targets{task.ui.read_inputs(task.stop).output};
  const std::string& path = targets.document;
  rosnet.step(listed(TaskStep::WritingDocument, EXPORT_STEPS));
  task.ui.log("Writing Word document: " + path);
  write_export_files(result, start_date, end_date, targets);
  const std::string done = export_done_text(result.rows.size(), target_names(targets));
  const std::string check_text = check_the_report_text(result.findings, result.warnings);
  task.ui.export_finished(std::make_shared<ExportOutcome>(
      ExportOutcome{start_date, end_date, path, std::move(result.table), std::move(result.warnings),
                    std::move(result.audit), std::move(result.rows), std::move(result.line_numbers)}));

  task.ui.log(done);
  const UiHandle ui = task.ui;
  std::vector<DialogRequest> dialogs{
      {DialogKind::Information,
       "Success",
       done,
       {{"Open Document", [ui, path] { ui.open_document(path); }}, {"Show Summary", [ui] { ui.show_summary(); }}}}};
  if (!check_text.empty()) dialogs.push_back({DialogKind::Warning, "Check the Report", check_text});
  task.ui.dialogs_in_turn(std::move(dialogs));
}

}  // namespace

WindowTasks payroll_tasks() {
  return {{"login_worker", login_worker},
          {"open_report_worker", open_report_worker},
          {"export_worker", export_worker},
          {"close_browser_worker", close_browser_worker}};
}

void PayrollApp::start_login() {
  try {
    validate_credentials();
  } catch (const ValueError& error) {
    show_dialog(DialogKind::Error, "Input Error", error.what());
    return;
  }
  log_box_->clear();
  threadsafe_log("Starting login...");
  progress_->plan(login_steps());
  run_background(tasks_.login);
}

void PayrollApp::start_open_report() {
  if (!rosnet_->has_browser()) {
    show_dialog(DialogKind::Error, "No Browser", "Log in first.");
    return;
  }
  threadsafe_log("Opening the Employee Punch Report page...");
  progress_->plan(open_report_steps());
  run_background(tasks_.open_report);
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
  progress_->plan(export_steps());
  run_background(tasks_.run_export);
}

void PayrollApp::start_close_browser() {
  // Offered during a task only while the sign-in waits for a code: that
  // wait ends now, and the browser closes after it.
  if (worker_running_) {
    close_after_task_ = true;
    action_buttons_[3]->setEnabled(false);
    rosnet_->end_code_wait();
    return;
  }
  progress_->plan(close_browser_steps());
  run_background(tasks_.close_browser);
}

}  // namespace punchtally
