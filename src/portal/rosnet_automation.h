// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "narration/log_sink.h"
#include "narration/task_step.h"
#include "portal/browser_session.h"
#include "portal/criteria_page.h"
#include "portal/portal_addresses.h"
#include "portal/portal_narration.h"
#include "portal/portal_sign_in.h"
#include "portal/report_submission.h"
#include "portal/result_reader.h"
#include "portal/result_watch.h"
#include "portal/tab_reading.h"
#include "portal/window_captions.h"
#include "report/report_reading.h"

namespace punchtally {

// The face that the window calls: each of its tasks is one operation here,
// carried out by one of the units below. The thread rule is the browser
// session's: close_browser may run while a task is inside a browser command.
class RosnetAutomation {
 public:
  // captions are the window's words for its controls, which the messages
  // name. steps, when given, hears each step of sign-in and export as it
  // begins. A stop requested through stop ends every wait of the browser
  // sessions that this object launches, so that a task using it ends soon.
  RosnetAutomation(LogSink logger, WindowCaptions captions, PortalAddresses addresses = default_portal_addresses(),
                   PortalLimits limits = {}, StepSink steps = {}, std::stop_token stop = {});
  RosnetAutomation(const RosnetAutomation&) = delete;
  RosnetAutomation& operator=(const RosnetAutomation&) = delete;

  // Tells the step sink that a step of the window's work has begun.
  void step(TaskStep begun) const { narration_.step(begun); }

  bool has_browser() const { return browser_.has_browser(); }
  void close_browser() { browser_.close_browser(); }

  void login(const std::string& username, const std::string& password, BrowserMode mode = BrowserMode::Windowed) {
    sign_in_.login(username, password, mode);
  }
  void end_code_wait() { sign_in_.end_code_wait(); }
  void focus_existing_report_tab_or_open() {
    browser_.on_open_browser([this] { criteria_.focus_existing_report_tab_or_open(); });
  }

  // The result page that the submission reached, for scrape_visible_table.
  ResultPage fill_report_dates_and_run(const std::string& start_date, const std::string& end_date) {
    return browser_.on_open_browser([&] { return submission_.fill_report_dates_and_run(start_date, end_date); });
  }
  // The result page's report lines, every page of a paged report, for the
  // export road to parse.
  ReportReading scrape_visible_table(ResultPage page) { return reader_.scrape_visible_table(std::move(page)); }
  // The value of each input of the current tab, in page order: where the
  // report day comes from when the report prints no date.
  std::vector<std::string> current_input_values() { return criteria_.current_input_values(); }

  // The units, for work that drives one of them alone.
  BrowserSession& browser() { return browser_; }
  const BrowserSession& browser() const { return browser_; }
  CriteriaPage& criteria_page() { return criteria_; }

 private:
  PortalNarration narration_;
  BrowserSession browser_;
  PortalSignIn sign_in_;
  CriteriaPage criteria_;
  ResultWatch watch_;
  ReportSubmission submission_;
  ResultReader reader_;
};

}  // namespace punchtally
