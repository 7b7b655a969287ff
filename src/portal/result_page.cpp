// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "narration/task_plans.h"
#include "portal/page_scripts.h"
#include "portal/portal_error.h"
#include "portal/rosnet_automation.h"
#include "punchtally/build_constants.h"
#include "report/punch_line_grammar.h"
#include "report/report_lines.h"
#include "report/report_parser.h"
#include "report/report_phrases.h"
#include "report/report_reading.h"
#include "report/report_reconciliation.h"
#include "text/ascii.h"
#include "webdriver/errors.h"
#include "webdriver/expected_conditions.h"
#include "webdriver/locator.h"

namespace punchtally {
namespace {

constexpr auto WATCH_DURATION = std::chrono::seconds(20);
constexpr auto PASS_PAUSE = std::chrono::milliseconds(500);
constexpr std::size_t SAMPLE_LINES = 25;
constexpr auto SETTLE_PROBE_PAUSE = std::chrono::milliseconds(100);

// Compares bytes exactly; callers that want case ignored pass lowered text.
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The body signs of a result page, each tested on every report line until
// all three are seen; a page of many thousand lines shows them near its top.
struct BodySigns {
  bool header = false;
  bool employee_total = false;
  bool punch_line = false;
};

// Signs may come from different lines, and each stays set once seen. The header phrase may stand
// anywhere in a line, while the employee total must begin it. No lines give no signs.
BodySigns body_signs(const std::vector<std::string>& lines) {
  BodySigns signs;
  for (const std::string& line : lines) {
    if (signs.header && signs.employee_total && signs.punch_line) {
      break;
    }
    const std::string lowered = lower_ascii(line);
    signs.header = signs.header || contains(lowered, REPORT_HEADER_PHRASE);
    signs.employee_total = signs.employee_total || lowered.starts_with(EMPLOYEE_TOTAL_PHRASE);
    // This test gets the line as read, not the lowered copy.
    signs.punch_line = signs.punch_line || is_loose_punch_line(line);
  }
  return signs;
}

bool any(const BodySigns& signs) { return signs.header || signs.employee_total || signs.punch_line; }

// The result-page test on what one reading of a tab gave. The title plays no
// part in it.
bool shows_result_page(const std::string& url, const BodySigns& signs) {
  return contains(url, EMPLOYEE_PUNCH_RESULT_HINT) || any(signs);
}

std::string selected_tab_line(const std::string& title, const std::string& url) {
  return "Selected tab after submit: title=" + title + " | url=" + url;
}

}  // namespace

// A page that did not load within the session's limit means the portal
// stopped answering, which no further look at the tabs can mend: the watch
// lets PageLoadTimeoutError through wherever it absorbs other failures.

RosnetAutomation::TabReading RosnetAutomation::read_tab(webdriver::Session& driver, const std::string& mark) {
  const nlohmann::json page = driver.execute_script(page_scripts::READ_TAB, nlohmann::json::array({mark}));
  TabReading reading;
  reading.url = page_scripts::text_at(page, "url");
  reading.title = page_scripts::text_at(page, "title");
  if (!page.is_object()) return reading;
  const auto text = page.find("text");
  if (text != page.end() && !text->is_null()) {
    reading.has_body = true;
    if (text->is_string()) {
      const std::string& body = text->get_ref<const std::string&>();
      reading.last_line_number = for_each_report_line(body, [&reading](std::string_view line, std::size_t number) {
        reading.lines.emplace_back(line);
        reading.line_numbers.push_back(number);
      });
    }
  }
  reading.fresh = page.value("fresh", true);
  reading.changes = page.value("changes", std::uint64_t{0});
  reading.quiet = std::chrono::milliseconds(page.value("quietMs", std::int64_t{0}));
  if (const auto frames = page.find("unreadable"); frames != page.end() && frames->is_array()) {
    for (const nlohmann::json& address : *frames) {
      if (address.is_string()) reading.unreadable_frames.push_back(address.get<std::string>());
    }
  }
  return reading;
}

bool RosnetAutomation::session_lost() const { return !session_is_alive(); }

bool RosnetAutomation::looks_like_result_page(webdriver::Session& driver, const std::string& mark) {
  try {
    const TabReading reading = read_tab(driver, mark);
    return reading.fresh && shows_result_page(reading.url, body_signs(reading.lines));
  } catch (const webdriver::PageLoadTimeoutError&) {
    throw;
  } catch (const webdriver::WebDriverError&) {
    return false;
  }
}

RosnetAutomation::ScoreRecord RosnetAutomation::score_handle(webdriver::Session& driver, const std::string& handle,
                                                             const std::string& mark, bool& accepted,
                                                             std::optional<TabReading>& kept) {
  kept.reset();
  TabReading reading;
  try {
    driver.switch_to_window(handle);
    reading = read_tab(driver, mark);
  } catch (const webdriver::PageLoadTimeoutError&) {
    throw;
  } catch (const webdriver::WebDriverError&) {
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

RosnetAutomation::TabReading RosnetAutomation::settled_reading(webdriver::Session& driver, TabReading reading,
                                                               std::chrono::steady_clock::time_point deadline) const {
  using std::chrono::milliseconds;
  using std::chrono::steady_clock;
  bool unfinished = ends_in_block_without_total(reading.lines);
  steady_clock::time_point grown = steady_clock::now() - reading.quiet;
  milliseconds longest_pause{0};
  // How long the report's lines must have stopped growing: a viewer that
  // has drawn chunks a while apart may draw another as far off.
  const auto growth_settle = [&] {
    return std::max(unfinished ? UNFINISHED_SETTLE_TIME : milliseconds{0},
                    std::min(2 * longest_pause, LONGEST_GROWTH_SETTLE_TIME));
  };
  const auto settled = [&] { return reading.quiet >= SETTLE_TIME && steady_clock::now() - grown >= growth_settle(); };
  while (!settled()) {
    if (steady_clock::now() >= deadline) {
      log("The result page was still changing when the time to wait for it ran out; reading it as it stands.");
      return reading;
    }
    webdriver::pause(driver.stop_token(), reading.quiet < SETTLE_TIME
                                              ? std::min(SETTLE_PROBE_PAUSE, SETTLE_TIME - reading.quiet)
                                              : SETTLE_PROBE_PAUSE);
    const nlohmann::json probe = driver.execute_script(page_scripts::CHANGES_SINCE_READ);
    const auto changes = probe.is_object() ? probe.value("changes", std::uint64_t{0}) : reading.changes + 1;
    if (changes != reading.changes) {
      TabReading again = read_tab(driver, submission_mark_);
      // A clock or a banner that ticks changes the text, not its count of lines.
      if (again.lines.size() != reading.lines.size()) {
        const steady_clock::time_point now_grown = steady_clock::now() - again.quiet;
        longest_pause = std::max(longest_pause, std::chrono::duration_cast<milliseconds>(now_grown - grown));
        grown = now_grown;
        unfinished = ends_in_block_without_total(again.lines);
      }
      reading = std::move(again);
    } else {
      reading.quiet = milliseconds(probe.value("quietMs", std::int64_t{0}));
    }
  }
  return reading;
}

void RosnetAutomation::keep_result_reading(std::optional<TabReading> reading) { result_reading_ = std::move(reading); }

RosnetAutomation::WatchResult RosnetAutomation::wait_for_report_refresh() {
  step(listed(TaskStep::WaitingForReport, EXPORT_STEPS));
  log("Waiting for report results...");
  result_reading_.reset();
  const auto current = state();
  std::optional<BestTab> best;
  if (!current->driver) {
    log("Browser session was lost while waiting for report results.");
    return {false, true};
  }
  bool result_without_report = false;
  if (const std::optional<WatchResult> result =
          watch_tabs_until_deadline(*current->driver, best, result_without_report)) {
    return *result;
  }
  return inspect_after_deadline(*current, best, result_without_report);
}

std::optional<RosnetAutomation::WatchResult> RosnetAutomation::watch_tabs_until_deadline(webdriver::Session& driver,
                                                                                         std::optional<BestTab>& best,
                                                                                         bool& result_without_report) {
  const auto deadline = std::chrono::steady_clock::now() + WATCH_DURATION;
  while (std::chrono::steady_clock::now() < deadline) {
    if (session_lost()) {
      log("Browser session was lost while waiting for report results.");
      return WatchResult{false, true};
    }
    std::vector<std::string> handles;
    try {
      handles = driver.window_handles();
    } catch (const webdriver::PageLoadTimeoutError&) {
      throw;
    } catch (const webdriver::WebDriverError&) {
      log("Browser session was lost while reading window handles.");
      return WatchResult{false, true};
    }
    // The session test reads the current tab, and so does every scoring that
    // succeeds: the test before a tab is asked again only after a failure.
    bool current_tab_answered = true;
    for (const std::string& handle : handles) {
      if (!current_tab_answered && session_lost()) {
        log("Browser session was lost while scanning tabs.");
        return WatchResult{false, true};
      }
      bool accepted = false;
      std::optional<TabReading> reading;
      const ScoreRecord record = score_handle(driver, handle, submission_mark_, accepted, reading);
      current_tab_answered = record.score >= 0;
      // Among tabs of one score the one that submitted is kept: when nothing
      // changed after the submission, the inspection looks where it was made.
      if (!best || record.score > best->record.score ||
          (record.score == best->record.score && handle == submitting_tab_)) {
        best = BestTab{record, handle};
      }
      if (!accepted) continue;
      // A result page may show its address long before its report: it is
      // taken once the report is drawn, and read once it stands still.
      if (!reading || !any(body_signs(reading->lines))) {
        result_without_report = true;
        continue;
      }
      log(selected_tab_line(record.title, record.url));
      keep_result_reading(settled_reading(driver, std::move(*reading), deadline));
      result_tab_ = handle;
      return WatchResult{true, false};
    }
    webdriver::pause(driver.stop_token(), PASS_PAUSE);
  }
  return std::nullopt;
}

RosnetAutomation::WatchResult RosnetAutomation::inspect_after_deadline(const BrowserState& current,
                                                                       const std::optional<BestTab>& best,
                                                                       bool result_without_report) {
  if (session_lost()) {
    log("Browser session was lost before post-submit inspection.");
    return {false, true};
  }
  webdriver::Session& driver = *current.driver;
  if (best) {
    try {
      driver.switch_to_window(best->handle);
    } catch (const webdriver::PageLoadTimeoutError&) {
      throw;
    } catch (const webdriver::WebDriverError&) {
      // The inspection below then looks at whichever tab is current.
    }
    log(selected_tab_line(best->record.title, best->record.url));
  }

  TabReading reading;
  try {
    current.wait->until(webdriver::conditions::presence_of_element_located(webdriver::by_tag_name("body")),
                        "the page body after submitting the report");
    reading = read_tab(driver, submission_mark_);
    log("Post-submit URL: " + reading.url);
    log("Post-submit title: " + reading.title);
    log("Post-submit body lines: " + std::to_string(reading.lines.size()));
  } catch (const webdriver::PageLoadTimeoutError&) {
    throw;
  } catch (const webdriver::WebDriverError&) {
    log("Browser session was lost during post-submit inspection.");
    return {false, true};
  }

  const BodySigns signs = body_signs(reading.lines);
  if (reading.fresh && any(signs)) {
    if (best) result_tab_ = best->handle;
    keep_result_reading(std::move(reading));
    return {true, false};
  }
  if (result_without_report || (reading.fresh && shows_result_page(reading.url, signs))) {
    throw PortalError("The portal showed the result page, but no report appeared on it within " +
                      std::to_string(WATCH_DURATION.count()) + " s.");
  }
  std::string sample = "Post-submit page sample:\n";
  for (std::size_t i = 0; i < reading.lines.size() && i < SAMPLE_LINES; ++i) {
    if (i > 0) {
      sample += '\n';
    }
    sample += sample_line(reading.lines[i]);
  }
  log(sample);
  return {false, false};
}

ReportReading RosnetAutomation::scrape_visible_table() {
  step(listed(TaskStep::ReadingReport, EXPORT_STEPS));
  log("Parsing Employee Punch report from body text...");
  const auto driver = require_driver();
  std::optional<TabReading> kept = std::exchange(result_reading_, std::nullopt);
  TabReading reading =
      kept && driver->current_url() == kept->url ? std::move(*kept) : read_tab(*driver, submission_mark_);
  if (!reading.has_body) {
    throw webdriver::NoSuchElementError("The current tab's page has no body element to read.");
  }
  for (const std::string& frame : reading.unreadable_frames) {
    log("A frame of the result page could not be read, as it comes from another site: " +
        (frame.empty() ? std::string("(no address)") : frame));
  }
  ReportFindings pages;
  PagedReportLines text;
  read_following_pages(*driver, std::move(reading), text, pages);
  log("Body text lines found: " + std::to_string(text.lines().size()));
  return text.take_reading(pages.pages_not_read);
}

std::vector<std::string> RosnetAutomation::current_input_values() {
  std::vector<std::string> values;
  for (const InputDescriptor& input : _collect_input_metadata()) values.push_back(input.value);
  return values;
}

}  // namespace punchtally
