// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "portal/browser_prompts.h"
#include "portal/browser_session.h"
#include "portal/portal_narration.h"
#include "portal/tab_reading.h"
#include "webdriver/session.h"

namespace punchtally {

// What a submission left behind for the watch: the mark it gave every tab,
// the tab that submitted, and the dates it asked for, as the person wrote
// them ("01-01-2024 to 01-07-2024").
struct SubmissionMark {
  std::string mark;
  std::string submitting_tab;
  std::string asked_dates;
};

// Watches the tabs after a submission until one shows this submission's
// result page, drawn and standing still. A result page that says it found
// nothing for the dates ends the watch at once, in the portal's words.
class ResultWatch {
 public:
  // Outcome of the watch for the result page: reached (with the page and the
  // tab that shows it), session lost, or neither when it was not found in
  // time.
  struct WatchResult {
    bool reached = false;
    bool lost = false;
    std::optional<ResultPage> page;
    std::optional<std::string> result_tab;
  };

  ResultWatch(const BrowserSession& browser, PortalNarration narration);

  // The watch acts on the session it began with, so that a browser closed
  // meanwhile shows as failing commands.
  // `asked` hears the prompts answered since the submission. A prompt after
  // which no tab changed is the portal's refusal of the submission: it
  // raises PortalSaidError, which quotes it.
  WatchResult wait_for_report_refresh(const SubmissionMark& submission, const BrowserPrompts::AskedStep& asked) const;

 private:
  struct ScoreRecord {
    int score = -1;
    std::string url;
    std::string title;
  };

  // The highest-scoring tab of one watch so far.
  struct BestTab {
    ScoreRecord record;
    std::string handle;
  };

  bool session_lost() const;
  static bool looks_like_result_page(webdriver::Session& driver, const std::string& mark);
  // Scores the tab, which becomes the current tab, and tells whether the
  // result-page test accepts the tab that is current afterwards. `kept`
  // receives what was read of the tab, or nothing when that failed.
  static ScoreRecord score_handle(webdriver::Session& driver, const std::string& handle, const std::string& mark,
                                  bool& accepted, std::optional<TabReading>& kept);
  std::optional<WatchResult> watch_tabs_until_deadline(webdriver::Session& driver, const SubmissionMark& submission,
                                                       const BrowserPrompts::AskedStep& asked,
                                                       std::optional<BestTab>& best, bool& result_without_report) const;
  WatchResult inspect_after_deadline(const BrowserSession::State& current, const SubmissionMark& submission,
                                     const std::optional<BestTab>& best, bool result_without_report) const;

  const BrowserSession& browser_;
  PortalNarration narration_;
};

}  // namespace punchtally
