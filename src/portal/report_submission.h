// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "portal/browser_session.h"
#include "portal/criteria_page.h"
#include "portal/earlier_result_tab.h"
#include "portal/portal_narration.h"
#include "portal/result_watch.h"
#include "portal/tab_reading.h"
#include "webdriver/element.h"
#include "webdriver/session.h"

namespace punchtally {

// Fills the criteria page's dates and submits them, trying three ways to
// submit until the watch sees this submission's result page.
class ReportSubmission {
 public:
  ReportSubmission(const BrowserSession& browser, CriteriaPage& criteria, const ResultWatch& watch,
                   PortalNarration narration, std::chrono::seconds page_load_limit);

  // The result page that the submission reached, for the reader.
  ResultPage fill_report_dates_and_run(const std::string& start_date, const std::string& end_date);

 private:
  // Finds the date fields and fills them, or says why it cannot.
  CriteriaPage::DateInputs fill_dates(const BrowserSession::State& current, const std::string& start_date,
                                      const std::string& end_date);
  // Tries the submit paths in turn until the watch sees the result page.
  ResultPage submit_until_result(const std::shared_ptr<webdriver::Session>& driver,
                                 const CriteriaPage::DateInputs& fields);
  // The submit paths act on the session the submission began with, so that
  // a browser closed meanwhile shows as failing commands.
  bool _click_run_button(const std::shared_ptr<webdriver::Session>& driver,
                         const std::optional<webdriver::Element>& start_input,
                         const std::optional<webdriver::Element>& end_input);
  bool _submit_with_enter(const webdriver::Element& end_input);
  bool _blur_and_click_run(const std::shared_ptr<webdriver::Session>& driver,
                           const std::optional<webdriver::Element>& start_input,
                           const std::optional<webdriver::Element>& end_input);
  // The three phases of _click_run_button, each true once it has acted.
  bool submit_enclosing_form(webdriver::Session& driver, const std::optional<webdriver::Element>& start_input,
                             const std::optional<webdriver::Element>& end_input);
  bool click_nearby_button(webdriver::Session& driver, const std::optional<webdriver::Element>& start_input,
                           const std::optional<webdriver::Element>& end_input);
  bool click_page_wide_button(const std::shared_ptr<webdriver::Session>& driver);

  // Before a submission: closes the result tab of the previous export unless
  // it is the tab that submits, and marks every tab, so that the watch takes
  // only a result that came or changed after this submission.
  SubmissionMark prepare_tabs_for_submission(webdriver::Session& driver);

  const BrowserSession& browser_;
  CriteriaPage& criteria_;
  const ResultWatch& watch_;
  PortalNarration narration_;
  std::chrono::seconds page_load_limit_;
  std::uint64_t marks_made_ = 0;
  EarlierResultTab earlier_result_;
  // The dates of the running submission, for the watch's messages.
  std::string asked_dates_;
};

}  // namespace punchtally
