// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "app/input_text.h"
#include "app/payroll_app.h"
#include "app/task_progress.h"
#include "document/export_to_word.h"
#include "error/value_error.h"
#include "export/export_road.h"
#include "narration/task_plans.h"
#include "portal/portal_error.h"
#include "report/finding_text.h"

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

// The findings the warning dialog lists; the log holds every one.
constexpr std::size_t LISTED_FINDINGS = 5;

// The text of the warning dialog that follows "Success" when the report's
// reconciliation found something.
std::string check_the_report_text(const ReportFindings& findings, const std::vector<std::string>& texts) {
  const bool uncounted = findings.may_miss_hours();
  std::string text = uncounted ? "The document was written, but the report may hold hours that it does not count.\n\n"
                               : "The document was written, but the report holds punches outside its dates.\n\n";
  if (findings.pages_not_read) {
    const PagesNotRead& pages = *findings.pages_not_read;
    text +=
        "Pages of the report that were not read: " + std::to_string(pages.count - (pages.last_read - pages.first + 1)) +
        "\n";
  }
  if (uncounted) {
    text += "Lines that look like punches but were not read: " + std::to_string(findings.unread_lines.size()) + "\n";
    text +=
        "Employee totals that disagree with the rows read: " + std::to_string(findings.total_mismatches.size()) + "\n";
    if (findings.last_block_without_total) text += "The report's last employee block has no Employee Total line.\n";
  }
  // Their hours are in the document, though they may belong to another
  // period.
  if (!findings.outside_range.empty()) {
    text += "Punch lines dated outside the range, whose hours the document counts: " +
            std::to_string(findings.outside_range.size()) + "\n";
  }
  for (std::size_t i = 0; i < texts.size() && i < LISTED_FINDINGS; ++i) text += "\n- " + texts[i];
  text += texts.size() > LISTED_FINDINGS
              ? "\n\n" + std::to_string(texts.size() - LISTED_FINDINGS) + " more: see the WARNING lines of the log."
              : std::string("\n\nThe log holds each of them as a WARNING line.");
  return text;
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
  ExportResult result = export_report(source_of(reading), request);

  // Read here, after the report: an edit made meanwhile counts.
  const std::string path = task.ui.read_inputs(task.stop).output;
  rosnet.step(listed(TaskStep::WritingDocument, EXPORT_STEPS));
  task.ui.log("Writing Word document: " + path);
  const std::string done = export_done_line(result.rows.size()) + "\n" + path;
  const ReportFindings findings = std::move(result.findings);
  auto outcome = std::make_shared<ExportOutcome>(ExportOutcome{start_date, end_date, path, std::move(result.table),
                                                               result.warnings, std::move(result.audit),
                                                               std::move(result.rows), std::move(result.line_numbers)});
  export_to_word(outcome->table, start_date, end_date, path);
  task.ui.export_finished(std::move(outcome));

  task.ui.log(done);
  const UiHandle ui = task.ui;
  std::vector<DialogRequest> dialogs{
      {DialogKind::Information,
       "Success",
       done,
       {{"Open Document", [ui, path] { ui.open_document(path); }}, {"Show Summary", [ui] { ui.show_summary(); }}}}};
  if (!findings.empty()) {
    dialogs.push_back({DialogKind::Warning, "Check the Report", check_the_report_text(findings, result.warnings)});
  }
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
