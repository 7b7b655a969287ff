// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "narration/task_step.h"
#include "portal/portal_units.h"
#include "portal/result_reader.h"
#include "report/report_reading.h"

namespace punchtally {

// The face that the window calls: each of its tasks is one operation here,
// carried out by one of the units below. The thread rule is the browser
// session's: close_browser may run while a task is inside a browser command.
class RosnetAutomation {
 public:
  // Carries out the tasks with units, which it shares with whoever made
  // them.
  explicit RosnetAutomation(std::shared_ptr<PortalUnits> units) : units_(std::move(units)) {}
  RosnetAutomation(const RosnetAutomation&) = delete;
  RosnetAutomation& operator=(const RosnetAutomation&) = delete;

  // Tells the step sink that a step of the window's work has begun.
  void step(TaskStep begun) const { units_->narration.step(begun); }

  bool has_browser() const { return units_->browser.has_browser(); }
  void close_browser() { units_->browser.close_browser(); }

  void login(const std::string& username, const std::string& password, BrowserMode mode = BrowserMode::Windowed) {
    units_->sign_in.login(username, password, mode);
  }
  void end_code_wait() { units_->sign_in.end_code_wait(); }
  void focus_existing_report_tab_or_open() {
    units_->browser.on_open_browser([this] { units_->criteria.focus_existing_report_tab_or_open(); });
  }

  // The result page that the submission reached, for scrape_visible_table.
  ResultPage fill_report_dates_and_run(const std::string& start_date, const std::string& end_date) {
    return units_->browser.on_open_browser(
        [&] { return units_->submission.fill_report_dates_and_run(start_date, end_date); });
  }
  // The result page's report lines, every page of a paged report, for the
  // export road to parse.
  ReportReading scrape_visible_table(ResultPage page) { return units_->reader.scrape_visible_table(std::move(page)); }
  // The value of each input of the current tab, in page order: where the
  // report day comes from when the report prints no date.
  std::vector<std::string> current_input_values() { return units_->criteria.current_input_values(); }

 private:
  std::shared_ptr<PortalUnits> units_;
};

}  // namespace punchtally
