// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/tab_reading.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "portal/page_scripts.h"
#include "report/report_lines.h"
#include "report/report_parser.h"
#include "report/report_reconciliation.h"
#include "text/whitespace.h"
#include "webdriver/waiter.h"

namespace punchtally {

namespace {

constexpr auto SETTLE_PROBE_PAUSE = std::chrono::milliseconds(100);

// A report whose blocks all end with their "Employee Total" lines; one
// without totals says nothing of its end.
bool whole_by_its_structure(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const std::string& line) { return is_employee_total_line(line); }) &&
         !ends_in_block_without_total(lines);
}

}  // namespace

TabReading read_tab(webdriver::Session& driver, const std::string& mark) {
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
  // The document the submission marked, changed since: only new report lines
  // make it an answer to this submission. A session countdown or a clock
  // that ticks on an earlier result's page is no new result.
  if (const auto added = page.find("added"); reading.fresh && added != page.end() && added->is_array()) {
    reading.fresh = std::any_of(added->begin(), added->end(), [](const nlohmann::json& line) {
      return line.is_string() && is_report_line(trim_whitespace(line.get_ref<const std::string&>()));
    });
  }
  reading.changes = page.value("changes", std::uint64_t{0});
  reading.quiet = std::chrono::milliseconds(page.value("quietMs", std::int64_t{0}));
  reading.may_draw = page.value("drawing", true);
  if (const auto frames = page.find("unreadable"); frames != page.end() && frames->is_array()) {
    for (const nlohmann::json& address : *frames) {
      if (address.is_string()) reading.unreadable_frames.push_back(address.get<std::string>());
    }
  }
  return reading;
}

TabReading settled_reading(webdriver::Session& driver, TabReading reading, const std::string& mark,
                           std::chrono::steady_clock::time_point deadline, const PortalNarration& narration) {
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
  const auto settled = [&] {
    return (!reading.may_draw && whole_by_its_structure(reading.lines)) ||
           (reading.quiet >= SETTLE_TIME && steady_clock::now() - grown >= growth_settle());
  };
  while (!settled()) {
    if (steady_clock::now() >= deadline) {
      narration.log(
          "The result page was still changing when the time to wait for it ran out; reading it as it stands.");
      return reading;
    }
    webdriver::pause(driver.stop_token(), reading.quiet < SETTLE_TIME
                                              ? std::min(SETTLE_PROBE_PAUSE, SETTLE_TIME - reading.quiet)
                                              : SETTLE_PROBE_PAUSE);
    const nlohmann::json probe = driver.execute_script(page_scripts::CHANGES_SINCE_READ);
    const auto changes = probe.is_object() ? probe.value("changes", std::uint64_t{0}) : reading.changes + 1;
    if (changes != reading.changes) {
      TabReading again = read_tab(driver, mark);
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
      reading.may_draw = probe.value("drawing", true);
    }
  }
  return reading;
}

}  // namespace punchtally
