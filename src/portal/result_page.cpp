#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "portal/page_scripts.h"
#include "portal/rosnet_automation.h"
#include "punchtally/build_constants.h"
#include "report/punch_line_grammar.h"
#include "report/report_lines.h"
#include "report/report_parser.h"
#include "report/report_phrases.h"
#include "text/ascii.h"
#include "webdriver/errors.h"
#include "webdriver/expected_conditions.h"
#include "webdriver/locator.h"

namespace punchtally {
namespace {

constexpr auto WATCH_DURATION = std::chrono::seconds(20);
constexpr auto PASS_PAUSE = std::chrono::milliseconds(500);
constexpr std::size_t SAMPLE_LINES = 25;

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
    const std::string lowered = lower_ascii(line);
    signs.header = signs.header || contains(lowered, REPORT_HEADER_PHRASE);
    signs.employee_total = signs.employee_total || lowered.starts_with(EMPLOYEE_TOTAL_PHRASE);
    signs.punch_line = signs.punch_line || is_loose_punch_line(line);
  }
  return signs;
}

// The result-page test on what one reading of a tab gave. The title plays no
// part in it.
bool shows_result_page(const std::string& url, const BodySigns& signs) {
  return contains(url, EMPLOYEE_PUNCH_RESULT_HINT) || signs.header || signs.employee_total || signs.punch_line;
}

std::string selected_tab_line(const std::string& title, const std::string& url) {
  return "Selected tab after submit: title=" + title + " | url=" + url;
}

}  // namespace

// A page that did not load within the session's limit means the portal
// stopped answering, which no further look at the tabs can mend: the watch
// lets PageLoadTimeoutError through wherever it absorbs other failures.

RosnetAutomation::TabReading RosnetAutomation::read_tab(webdriver::Session& driver) {
  const nlohmann::json page = driver.execute_script(page_scripts::READ_TAB);
  TabReading reading{page_scripts::text_at(page, "url"), page_scripts::text_at(page, "title"), {}, {}, false};
  if (page.is_object()) {
    const auto text = page.find("text");
    if (text != page.end() && !text->is_null()) {
      reading.has_body = true;
      if (text->is_string()) {
        reading.lines = split_report_lines(text->get_ref<const std::string&>(), &reading.line_numbers);
      }
    }
  }
  return reading;
}

bool RosnetAutomation::session_lost() const { return !session_is_alive(); }

bool RosnetAutomation::looks_like_result_page(webdriver::Session& driver) {
  try {
    const TabReading reading = read_tab(driver);
    return shows_result_page(reading.url, body_signs(reading.lines));
  } catch (const webdriver::PageLoadTimeoutError&) {
    throw;
  } catch (const webdriver::WebDriverError&) {
    return false;
  }
}

RosnetAutomation::ScoreRecord RosnetAutomation::score_handle(webdriver::Session& driver, const std::string& handle,
                                                             bool& accepted, std::optional<TabReading>& kept) {
  kept.reset();
  TabReading reading;
  try {
    driver.switch_to_window(handle);
    reading = read_tab(driver);
  } catch (const webdriver::PageLoadTimeoutError&) {
    throw;
  } catch (const webdriver::WebDriverError&) {
    // The tab may have closed; the result-page test then looks at the tab
    // that is still current.
    accepted = looks_like_result_page(driver);
    return {};
  }
  const BodySigns signs = body_signs(reading.lines);
  ScoreRecord record{(contains(reading.url, EMPLOYEE_PUNCH_RESULT_HINT) ? 100 : 0) +
                         (contains(lower_ascii(reading.title), REPORT_TITLE_PHRASE) ? 20 : 0) +
                         (signs.header ? 60 : 0) + (signs.employee_total ? 20 : 0) + (signs.punch_line ? 40 : 0),
                     reading.url, reading.title};
  // The tab just read is the current tab, so its reading answers the
  // result-page test too.
  accepted = record.score >= 100 || shows_result_page(reading.url, signs);
  if (signs.header || signs.employee_total || signs.punch_line) kept = std::move(reading);
  return record;
}

void RosnetAutomation::keep_result_reading(std::optional<TabReading> reading) { result_reading_ = std::move(reading); }

RosnetAutomation::WatchResult RosnetAutomation::wait_for_report_refresh() {
  step(TaskStep::WaitingForReport);
  log("Waiting for report results...");
  result_reading_.reset();
  const auto current = state();
  std::optional<BestTab> best;
  if (!current->driver) {
    log("Browser session was lost while waiting for report results.");
    return {false, true};
  }
  if (const std::optional<WatchResult> result = watch_tabs_until_deadline(*current->driver, best)) {
    return *result;
  }
  return inspect_after_deadline(*current, best);
}

std::optional<RosnetAutomation::WatchResult> RosnetAutomation::watch_tabs_until_deadline(webdriver::Session& driver,
                                                                                         std::optional<BestTab>& best) {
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
      const ScoreRecord record = score_handle(driver, handle, accepted, reading);
      current_tab_answered = record.score >= 0;
      if (!best || record.score > best->record.score) {
        best = BestTab{record, handle};
      }
      if (accepted) {
        log(selected_tab_line(record.title, record.url));
        keep_result_reading(std::move(reading));
        return WatchResult{true, false};
      }
    }
    webdriver::pause(driver.stop_token(), PASS_PAUSE);
  }
  return std::nullopt;
}

RosnetAutomation::WatchResult RosnetAutomation::inspect_after_deadline(const BrowserState& current,
                                                                       const std::optional<BestTab>& best) {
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
    reading = read_tab(driver);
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
  if (shows_result_page(reading.url, signs)) {
    if (signs.header || signs.employee_total || signs.punch_line) keep_result_reading(std::move(reading));
    return {true, false};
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

std::vector<PunchRow> RosnetAutomation::scrape_visible_table(ReportFindings* findings,
                                                             std::vector<std::size_t>* line_numbers) {
  step(TaskStep::ReadingReport);
  log("Parsing Employee Punch report from body text...");
  const auto driver = require_driver();
  std::optional<TabReading> kept = std::exchange(result_reading_, std::nullopt);
  const TabReading reading = kept && driver->current_url() == kept->url ? std::move(*kept) : read_tab(*driver);
  if (!reading.has_body) {
    throw webdriver::NoSuchElementError("The current tab's page has no body element to read.");
  }
  log("Body text lines found: " + std::to_string(reading.lines.size()));
  const LogSink narrate = [this](const std::string& message) { log(message); };
  const FallbackDateSource fallback_date_values = [this] {
    std::vector<std::string> values;
    for (const InputDescriptor& input : _collect_input_metadata()) {
      values.push_back(input.value);
    }
    return values;
  };
  PunchReportReader reader;
  reader.reserve(reading.lines.size());
  for (std::size_t i = 0; i < reading.lines.size(); ++i) reader.add_line(reading.lines[i], reading.line_numbers[i]);
  PunchReportReader::Result result = reader.finish(narrate, fallback_date_values);
  if (findings) *findings = std::move(result.findings);
  if (line_numbers) *line_numbers = std::move(result.line_numbers);
  return std::move(result.rows);
}

}  // namespace punchtally
