// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/result_watch.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "narration/task_plans.h"
#include "portal/page_scripts.h"
#include "portal/portal_error.h"
#include "portal/portal_words.h"
#include "punchtally/build_constants.h"
#include "report/report_parser.h"
#include "report/report_phrases.h"
#include "text/ascii.h"
#include "webdriver/browser_failure.h"
#include "webdriver/errors.h"
#include "webdriver/expected_conditions.h"
#include "webdriver/locator.h"
#include "webdriver/waiter.h"

namespace punchtally {
namespace {

constexpr auto WATCH_DURATION = std::chrono::seconds(20);
constexpr auto PASS_PAUSE = std::chrono::milliseconds(500);
constexpr std::size_t SAMPLE_LINES = 25;
constexpr std::size_t NOTHING_FOUND_LINES = 6;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The body signs of a result page, each tested on every report line until
// all three are seen; a page of many thousand lines shows them near its top.
struct BodySigns {
  bool header = false;
  bool employee_total = false;
  bool punch_line = false;
};

BodySigns body_signs(const std::vector<std::string>& lines) {
  BodySigns signs;
  for (const std::string& line : lines) {
    if (signs.header && signs.employee_total && signs.punch_line) {
      break;
    }
    switch (report_line_kind(line)) {
      case ReportLineKind::Header:
        signs.header = true;
        break;
      case ReportLineKind::EmployeeTotal:
        signs.employee_total = true;
        break;
      case ReportLineKind::PunchLine:
        signs.punch_line = true;
        break;
      case ReportLineKind::ColumnHeadings:
      case ReportLineKind::None:
        break;
    }
  }
  return signs;
}

bool any(const BodySigns& signs) { return signs.header || signs.employee_total || signs.punch_line; }

// The result-page test on what one reading of a tab gave. The title plays no
// part in it.
bool shows_result_page(const std::string& url, const BodySigns& signs) {
  return contains(url, EMPLOYEE_PUNCH_RESULT_HINT) || any(signs);
}

// The first lines of a page that is no result page, for the log.
std::string page_sample(const std::vector<std::string>& lines) {
  std::string sample = "Post-submit page sample:\n";
  for (std::size_t i = 0; i < lines.size() && i < SAMPLE_LINES; ++i) {
    if (i > 0) {
      sample += '\n';
    }
    sample += sample_line(lines[i]);
  }
  return sample;
}

// The words of a result page that says it found nothing, or nothing when
// its lines do not say so: its own message where that says it, else its
// first lines.
std::optional<std::string> nothing_found_words(webdriver::Session& driver, const std::vector<std::string>& lines) {
  const auto says = [](const std::string& line) { return says_nothing_found(line); };
  if (std::none_of(lines.begin(), lines.end(), says)) return std::nullopt;
  const nlohmann::json message = driver.execute_script(page_scripts::READ_PAGE_MESSAGE);
  for (const char* key : {"alert", "main"}) {
    std::string words = page_scripts::text_at(message, key);
    if (says_nothing_found(words)) return words;
  }
  std::string words;
  for (std::size_t i = 0; i < lines.size() && i < NOTHING_FOUND_LINES; ++i) {
    if (i > 0) words += '\n';
    words += sample_line(lines[i]);
  }
  return words;
}

std::string selected_tab_line(const std::string& title, const std::string& url) {
  return "Selected tab after submit: title=" + title + " | url=" + url;
}

}  // namespace

// A page that did not load within the session's limit means the portal
// stopped answering, which no further look at the tabs can mend: the watch
// absorbs failures of the browser through browser_failure, which lets
// PageLoadTimeoutError through.

ResultWatch::ResultWatch(const BrowserSession& browser, PortalNarration narration)
    : browser_(browser), narration_(std::move(narration)) {}

bool ResultWatch::session_lost() const { return !browser_.session_is_alive(); }

bool ResultWatch::looks_like_result_page(webdriver::Session& driver, const std::string& mark) {
  bool looks = false;
  if (webdriver::browser_failure([&] {
        const TabReading reading = read_tab(driver, mark);
        looks = reading.fresh && shows_result_page(reading.url, body_signs(reading.lines));
      })) {
    return false;
  }
  return looks;
}

ResultWatch::ScoreRecord ResultWatch::score_handle(webdriver::Session& driver, const std::string& handle,
                                                   const std::string& mark, bool& accepted,
                                                   std::optional<TabReading>& kept) {
  kept.reset();
  TabReading reading;
  if (webdriver::browser_failure([&] {
        driver.switch_to_window(handle);
        reading = read_tab(driver, mark);
      })) {
    // The tab may have closed; the result-page test then looks at the tab
    // that is still current.
    accepted = looks_like_result_page(driver, mark);
    return {};
  }
  const BodySigns signs = body_signs(reading.lines);
  // A tab that still shows what it showed before the submission scores
  // nothing: it may be an earlier export's result, of other dates.
  ScoreRecord record{reading.fresh
                         ? (contains(reading.url, EMPLOYEE_PUNCH_RESULT_HINT) ? 100 : 0) +
                               (contains(lower_ascii(reading.title), REPORT_TITLE_PHRASE) ? 20 : 0) +
                               (signs.header ? 60 : 0) + (signs.employee_total ? 20 : 0) + (signs.punch_line ? 40 : 0)
                         : 0,
                     reading.url, reading.title};
  // The tab just read is the current tab, so its reading answers the
  // result-page test too.
  accepted = reading.fresh && (record.score >= 100 || shows_result_page(reading.url, signs));
  kept = std::move(reading);
  return record;
}

ResultWatch::WatchResult ResultWatch::wait_for_report_refresh(const SubmissionMark& submission,
                                                              const BrowserPrompts::AskedStep& asked) const {
  narration_.step(listed(TaskStep::WaitingForReport, EXPORT_STEPS));
  narration_.log("Waiting for report results...");
  const auto current = browser_.state();
  if (!current->driver) {
    narration_.log("Browser session was lost while waiting for report results.");
    return {false, true, std::nullopt, std::nullopt};
  }
  std::optional<BestTab> best;
  bool result_without_report = false;
  if (std::optional<WatchResult> result =
          watch_tabs_until_deadline(*current->driver, submission, asked, best, result_without_report)) {
    return std::move(*result);
  }
  return inspect_after_deadline(*current, submission, best, result_without_report);
}

std::optional<ResultWatch::WatchResult> ResultWatch::watch_tabs_until_deadline(webdriver::Session& driver,
                                                                               const SubmissionMark& submission,
                                                                               const BrowserPrompts::AskedStep& asked,
                                                                               std::optional<BestTab>& best,
                                                                               bool& result_without_report) const {
  const auto deadline = std::chrono::steady_clock::now() + WATCH_DURATION;
  while (std::chrono::steady_clock::now() < deadline) {
    if (session_lost()) {
      narration_.log("Browser session was lost while waiting for report results.");
      return WatchResult{false, true, std::nullopt, std::nullopt};
    }
    std::vector<std::string> handles;
    if (webdriver::browser_failure([&] { handles = driver.window_handles(); })) {
      narration_.log("Browser session was lost while reading window handles.");
      return WatchResult{false, true, std::nullopt, std::nullopt};
    }
    // The session test reads the current tab, and so does every scoring that
    // succeeds: the test before a tab is asked again only after a failure.
    bool current_tab_answered = true;
    bool any_tab_changed = false;
    for (const std::string& handle : handles) {
      if (!current_tab_answered && session_lost()) {
        narration_.log("Browser session was lost while scanning tabs.");
        return WatchResult{false, true, std::nullopt, std::nullopt};
      }
      bool accepted = false;
      std::optional<TabReading> reading;
      const ScoreRecord record = score_handle(driver, handle, submission.mark, accepted, reading);
      current_tab_answered = record.score >= 0;
      any_tab_changed = any_tab_changed || !reading || reading->fresh;
      // Among tabs of one score the one that submitted is kept: when nothing
      // changed after the submission, the inspection looks where it was made.
      if (!best || record.score > best->record.score ||
          (record.score == best->record.score && handle == submission.submitting_tab)) {
        best = BestTab{record, handle};
      }
      if (!accepted) continue;
      // A result page may show its address long before its report: it is
      // taken once the report is drawn, and read once it stands still.
      if (!reading || !any(body_signs(reading->lines))) {
        result_without_report = true;
        // A page still drawing its report says so in other words
        // ("Loading report..."), and is waited for; one that says it found
        // nothing is taken once it stands still, as a report is.
        std::optional<std::string> words;
        // A tab that closed meanwhile says nothing; the next pass looks again.
        if (reading && reading->quiet >= SETTLE_TIME) {
          webdriver::browser_failure([&] { words = nothing_found_words(driver, reading->lines); });
        }
        if (words) {
          narration_.log(selected_tab_line(record.title, record.url));
          throw PortalError(nothing_found_message(*words, submission.asked_dates));
        }
        continue;
      }
      narration_.log(selected_tab_line(record.title, record.url));
      TabReading settled = settled_reading(driver, std::move(*reading), submission.mark, deadline, narration_);
      return WatchResult{true, false, ResultPage{std::move(settled), submission.mark}, handle};
    }
    if (const std::optional<std::string> refusal = asked.refusal(); refusal && !any_tab_changed) {
      // Another way to submit would meet the same form check.
      narration_.log("Nothing changed after the prompt: the portal refused the submission.");
      throw PortalSaidError(*refusal, "Check the dates and press \"" + narration_.captions().run_export + "\" again.");
    }
    webdriver::pause(driver.stop_token(), PASS_PAUSE);
  }
  return std::nullopt;
}

ResultWatch::WatchResult ResultWatch::inspect_after_deadline(const BrowserSession::State& current,
                                                             const SubmissionMark& submission,
                                                             const std::optional<BestTab>& best,
                                                             bool result_without_report) const {
  if (session_lost()) {
    narration_.log("Browser session was lost before post-submit inspection.");
    return {false, true, std::nullopt, std::nullopt};
  }
  webdriver::Session& driver = *current.driver;
  if (best) {
    // A failed switch leaves the inspection below to look at whichever tab
    // is current.
    webdriver::browser_failure([&] { driver.switch_to_window(best->handle); });
    narration_.log(selected_tab_line(best->record.title, best->record.url));
  }

  TabReading reading;
  if (webdriver::browser_failure([&] {
        current.wait->until(webdriver::conditions::presence_of_element_located(webdriver::by_tag_name("body")),
                            "the page body after submitting the report");
        reading = read_tab(driver, submission.mark);
        narration_.log("Post-submit URL: " + reading.url);
        narration_.log("Post-submit title: " + reading.title);
        narration_.log("Post-submit body lines: " + std::to_string(reading.lines.size()));
      })) {
    narration_.log("Browser session was lost during post-submit inspection.");
    return {false, true, std::nullopt, std::nullopt};
  }

  const BodySigns signs = body_signs(reading.lines);
  if (reading.fresh && any(signs)) {
    std::optional<std::string> tab;
    if (best) tab = best->handle;
    return {true, false, ResultPage{std::move(reading), submission.mark}, std::move(tab)};
  }
  if (result_without_report || (reading.fresh && shows_result_page(reading.url, signs))) {
    // A page that never stood still (a ticking clock) may still have said
    // it found nothing.
    std::optional<std::string> words;
    webdriver::browser_failure([&] { words = nothing_found_words(driver, reading.lines); });
    if (words) throw PortalError(nothing_found_message(*words, submission.asked_dates));
    throw PortalError("The portal showed the result page, but no report appeared on it within " +
                      std::to_string(WATCH_DURATION.count()) + " s.");
  }
  narration_.log(page_sample(reading.lines));
  return {false, false, std::nullopt, std::nullopt};
}

}  // namespace punchtally
