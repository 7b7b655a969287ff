#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <thread>

#include "portal/portal_error.h"
#include "punchtally/build_constants.h"
#include "report/punch_line_grammar.h"
#include "report/report_lines.h"
#include "report/report_parser.h"
#include "report/report_phrases.h"
#include "rosnet_automation.h"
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

// The body signs of a result page, each tested on every report line.
struct BodySigns {
  bool header = false;
  bool employee_total = false;
  bool punch_line = false;
};

BodySigns body_signs(const std::vector<std::string>& lines) {
  BodySigns signs;
  for (const std::string& line : lines) {
    const std::string lowered = lower_ascii(line);
    signs.header = signs.header || contains(lowered, REPORT_HEADER_PHRASE);
    signs.employee_total = signs.employee_total || lowered.starts_with(EMPLOYEE_TOTAL_PHRASE);
    signs.punch_line = signs.punch_line || is_loose_punch_line(line);
  }
  return signs;
}

std::string selected_tab_line(const std::string& title, const std::string& url) {
  return "Selected tab after submit: title=" + title + " | url=" + url;
}

}  // namespace

bool RosnetAutomation::session_lost() const { return !session_is_alive(); }

std::vector<std::string> RosnetAutomation::page_lines() {
  std::string text;
  try {
    text = require_driver()->find_element(webdriver::by_tag_name("body")).text();
  } catch (const std::exception&) {
    return {};
  }
  return split_report_lines(text);
}

bool RosnetAutomation::looks_like_result_page() {
  std::string url;
  try {
    url = require_driver()->current_url();
  } catch (const std::exception&) {
    return false;
  }
  if (contains(url, EMPLOYEE_PUNCH_RESULT_HINT)) {
    return true;
  }
  const BodySigns signs = body_signs(page_lines());
  return signs.header || signs.employee_total || signs.punch_line;
}

RosnetAutomation::ScoreRecord RosnetAutomation::score_handle(const std::string& handle) {
  try {
    const auto driver = require_driver();
    driver->switch_to_window(handle);
    const BodySigns signs = body_signs(page_lines());
    ScoreRecord record;
    record.url = driver->current_url();
    record.title = driver->title();
    record.score = (contains(record.url, EMPLOYEE_PUNCH_RESULT_HINT) ? 100 : 0) +
                   (contains(lower_ascii(record.title), REPORT_TITLE_PHRASE) ? 20 : 0) + (signs.header ? 60 : 0) +
                   (signs.employee_total ? 20 : 0) + (signs.punch_line ? 40 : 0);
    return record;
  } catch (const std::exception&) {
    return {};
  }
}

WatchResult RosnetAutomation::wait_for_report_refresh() {
  log("Waiting for report results...");
  const auto deadline = std::chrono::steady_clock::now() + WATCH_DURATION;
  struct BestTab {
    ScoreRecord record;
    std::string handle;
  };
  std::optional<BestTab> best;

  while (std::chrono::steady_clock::now() < deadline) {
    if (session_lost()) {
      log("Browser session was lost while waiting for report results.");
      return {false, true};
    }
    std::vector<std::string> handles;
    try {
      handles = require_driver()->window_handles();
    } catch (const webdriver::WebDriverError&) {
      log("Browser session was lost while reading window handles.");
      return {false, true};
    } catch (const std::exception& error) {
      log(std::string("Unexpected browser error while reading window handles: ") + error.what());
      return {false, true};
    }
    for (const std::string& handle : handles) {
      if (session_lost()) {
        log("Browser session was lost while scanning tabs.");
        return {false, true};
      }
      const ScoreRecord record = score_handle(handle);
      if (!best || record.score > best->record.score) {
        best = BestTab{record, handle};
      }
      if (record.score >= 100 || looks_like_result_page()) {
        log(selected_tab_line(record.title, record.url));
        return {true, false};
      }
    }
    std::this_thread::sleep_for(PASS_PAUSE);
  }

  if (session_lost()) {
    log("Browser session was lost before post-submit inspection.");
    return {false, true};
  }
  if (best) {
    try {
      require_driver()->switch_to_window(best->handle);
    } catch (const std::exception&) {
      // The inspection below then looks at whichever tab is current.
    }
    log(selected_tab_line(best->record.title, best->record.url));
  }

  std::vector<std::string> lines;
  const auto current = state();
  if (!current->driver) {
    throw BrowserNotOpenError();
  }
  const auto& driver = current->driver;
  try {
    current->wait->until(webdriver::conditions::presence_of_element_located(webdriver::by_tag_name("body")),
                         "the page body after submitting the report");
    log("Post-submit URL: " + driver->current_url());
    log("Post-submit title: " + driver->title());
    lines = page_lines();
    log("Post-submit body lines: " + std::to_string(lines.size()));
  } catch (const webdriver::WebDriverError&) {
    log("Browser session was lost during post-submit inspection.");
    return {false, true};
  }

  if (looks_like_result_page()) {
    return {true, false};
  }
  std::string sample = "Post-submit page sample:\n";
  for (std::size_t i = 0; i < lines.size() && i < SAMPLE_LINES; ++i) {
    if (i > 0) {
      sample += '\n';
    }
    sample += sample_line(lines[i]);
  }
  log(sample);
  return {false, false};
}

std::vector<PunchRow> RosnetAutomation::scrape_visible_table() {
  log("Parsing Employee Punch report from body text...");
  const std::string text = require_driver()->find_element(webdriver::by_tag_name("body")).text();
  const std::vector<std::string> lines = split_report_lines(text);
  log("Body text lines found: " + std::to_string(lines.size()));
  const LogSink narrate = [this](const std::string& message) { log(message); };
  const FallbackDateSource fallback_date_values = [this] {
    std::vector<std::string> values;
    for (const InputDescriptor& input : _collect_input_metadata()) {
      values.push_back(input.value);
    }
    return values;
  };
  return parse_punch_report_lines(lines, narrate, fallback_date_values);
}

}  // namespace punchtally
