// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A report that the portal splits into pages: each page after the first is
// reached through the page's own control to its next page, and read as the
// watch reads the first.
#include <chrono>
#include <utility>

#include <nlohmann/json.hpp>

#include "portal/page_scripts.h"
#include "portal/rosnet_automation.h"
#include "report/punch_line_grammar.h"
#include "report/report_parser.h"
#include "webdriver/errors.h"

namespace punchtally {
namespace {

// How long one page may take to come after its control is clicked: a page
// load, and its drawing.
constexpr auto PAGE_WAIT = std::chrono::seconds(20);
constexpr auto PAGE_POLL_PAUSE = std::chrono::milliseconds(100);

std::string page_of(std::size_t page, std::size_t count) {
  return "page " + std::to_string(page) + " of " + std::to_string(count);
}

bool shows_report_lines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (is_report_heading(line) || is_loose_punch_line(line)) return true;
  }
  return false;
}

}  // namespace

void RosnetAutomation::read_following_pages(webdriver::Session& driver, TabReading first, PagedReportLines& text,
                                            ReportFindings& findings) {
  const std::optional<PageMarker> marker = find_page_marker(first.lines);
  text.add_page(std::move(first.lines), std::move(first.line_numbers), first.last_line_number);
  if (!marker || marker->count < 2) return;
  log("Reading page " + std::to_string(marker->page) + " of " + std::to_string(marker->count) + "...");
  std::size_t last_read = marker->page;
  while (last_read < marker->count) {
    const std::size_t next = last_read + 1;
    log("Reading page " + std::to_string(next) + " of " + std::to_string(marker->count) + "...");
    std::optional<TabReading> page = turn_to_page(driver, next, marker->count);
    if (!page) break;
    text.add_page(std::move(page->lines), std::move(page->line_numbers), page->last_line_number);
    last_read = next;
  }
  if (last_read < marker->count || marker->page > 1) {
    findings.pages_not_read = PagesNotRead{marker->page, last_read, marker->count};
  }
}

std::optional<RosnetAutomation::TabReading> RosnetAutomation::turn_to_page(webdriver::Session& driver, std::size_t page,
                                                                           std::size_t count) {
  const std::string wanted = page_of(page, count);
  const auto deadline = std::chrono::steady_clock::now() + PAGE_WAIT;
  try {
    // The page before is marked, so that a reading tells it from the page
    // that follows, whether that comes as a new document or is drawn into it.
    submission_mark_ = "page-" + std::to_string(++marks_made_);
    driver.execute_script(page_scripts::MARK_TAB, nlohmann::json::array({submission_mark_}));
    const nlohmann::json control = driver.execute_script(page_scripts::FOLLOW_NEXT_PAGE);
    if (!control.is_string()) {
      log("Could not reach " + wanted + ": the result page shows no control to its next page.");
      return std::nullopt;
    }
    while (true) {
      TabReading reading = read_tab(driver, submission_mark_);
      if (reading.fresh) {
        const std::optional<PageMarker> marker = find_page_marker(reading.lines);
        const bool is_wanted = marker && marker->page == page && marker->count == count;
        if (is_wanted && shows_report_lines(reading.lines)) {
          reading = settled_reading(driver, std::move(reading), deadline);
          const std::optional<PageMarker> settled = find_page_marker(reading.lines);
          if (settled && settled->page == page && settled->count == count) return reading;
        } else if (!is_wanted && reading.quiet >= SETTLE_TIME) {
          log("Could not reach " + wanted + ": the portal showed " +
              (marker ? page_of(marker->page, marker->count) : std::string("a page without a page number")) +
              " instead.");
          return std::nullopt;
        }
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        log("Could not reach " + wanted + ": it did not come within " + std::to_string(PAGE_WAIT.count()) + " s.");
        return std::nullopt;
      }
      webdriver::pause(driver.stop_token(), PAGE_POLL_PAUSE);
    }
  } catch (const webdriver::PageLoadTimeoutError&) {
    throw;
  } catch (const webdriver::WebDriverError& error) {
    log("Could not reach " + wanted + ": " + error.what());
    return std::nullopt;
  }
}

}  // namespace punchtally
