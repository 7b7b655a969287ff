// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/tab_reading.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "portal/page_scripts.h"
#include "report/report_lines.h"
#include "webdriver/waiter.h"

namespace punchtally {

namespace {

constexpr auto SETTLE_PROBE_PAUSE = std::chrono::milliseconds(100);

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
  reading.changes = page.value("changes", std::uint64_t{0});
  reading.quiet = std::chrono::milliseconds(page.value("quietMs", std::int64_t{0}));
  if (const auto frames = page.find("unreadable"); frames != page.end() && frames->is_array()) {
    for (const nlohmann::json& address : *frames) {
      if (address.is_string()) reading.unreadable_frames.push_back(address.get<std::string>());
    }
  }
  return reading;
}

TabReading settled_reading(webdriver::Session& driver, TabReading reading, const std::string& mark,
                           std::chrono::steady_clock::time_point deadline, const PortalNarration& narration) {
  while (reading.quiet < SETTLE_TIME) {
    if (std::chrono::steady_clock::now() >= deadline) {
      narration.log(
          "The result page was still changing when the time to wait for it ran out; reading it as it stands.");
      return reading;
    }
    webdriver::pause(driver.stop_token(), std::min(SETTLE_PROBE_PAUSE, SETTLE_TIME - reading.quiet));
    const nlohmann::json probe = driver.execute_script(page_scripts::CHANGES_SINCE_READ);
    const auto changes = probe.is_object() ? probe.value("changes", std::uint64_t{0}) : reading.changes + 1;
    if (changes != reading.changes) {
      reading = read_tab(driver, mark);
    } else {
      reading.quiet = std::chrono::milliseconds(probe.value("quietMs", std::int64_t{0}));
    }
  }
  return reading;
}

}  // namespace punchtally
