// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/result_reader.h"

#include <chrono>
#include <utility>

#include <nlohmann/json.hpp>

#include "narration/task_plans.h"
#include "portal/page_scripts.h"
#include "portal/portal_error.h"
#include "report/report_parser.h"
#include "webdriver/browser_failure.h"
#include "webdriver/errors.h"
#include "webdriver/waiter.h"

namespace punchtally {
namespace {

// How long one page may take to come after its control is clicked: a page
// load, and its drawing.
constexpr auto PAGE_WAIT = std::chrono::seconds(20);
// With a 20 s wait, this pause allows at most about 200 looks at the tab for one page.
constexpr auto PAGE_POLL_PAUSE = std::chrono::milliseconds(100);

std::string page_of(std::size_t page, std::size_t count) {
  return "page " + std::to_string(page) + " of " + std::to_string(count);
}

}  // namespace

// The session is held by reference, so it must outlive the reader.
ResultReader::ResultReader(const BrowserSession& browser, PortalNarration narration)
    : browser_(browser), narration_(std::move(narration)) {}

ReportReading ResultReader::scrape_visible_table(ResultPage page) {
  narration_.step(listed(TaskStep::ReadingReport, EXPORT_STEPS));
  narration_.log("Parsing Employee Punch report from body text...");
  const auto driver = browser_.open_state()->driver;
  // Only one branch runs: either the stored reading is moved out, or the tab is read again under
  // the submission's mark.
  TabReading reading =
      driver->current_url() == page.reading.url ? std::move(page.reading) : read_tab(*driver, page.mark);
  // Without a body on the first page there is nothing to report, so this throws; a later page that
  // fails only ends the paging.
  if (!reading.has_body) {
    throw webdriver::NoSuchElementError("The current tab's page has no body element to read.");
  }
  // This has to come before the reading is moved into the paging below.
  for (const std::string& frame : reading.unreadable_frames) {
    narration_.log("A frame of the result page could not be read, as it comes from another site: " +
                   (frame.empty() ? std::string("(no address)") : frame));
  }
  ReportFindings pages;
  PagedReportLines text;
  read_following_pages(*driver, std::move(reading), text, pages);
  narration_.log("Body text lines found: " + std::to_string(text.lines().size()));
  return text.take_reading(pages.pages_not_read);
}

// Keeps whatever was read when a turn fails. If page 3 of 5 can't be reached after pages 1 and 2,
// the text holds two pages and the finding is {1, 2, 5}.
void ResultReader::read_following_pages(webdriver::Session& driver, TabReading first, PagedReportLines& text,
                                        ReportFindings& findings) {
  // The marker is looked up first, because the next statement moves the lines away.
  const std::optional<PageMarker> marker = find_page_marker(first.lines);
  text.add_page(std::move(first.lines), std::move(first.line_numbers), first.last_line_number);
  if (!marker || marker->count < 2) return;
  narration_.log("Reading page " + std::to_string(marker->page) + " of " + std::to_string(marker->count) + "...");
  std::size_t last_read = marker->page;
  while (last_read < marker->count) {
    const std::size_t next = last_read + 1;
    narration_.log("Reading page " + std::to_string(next) + " of " + std::to_string(marker->count) + "...");
    std::optional<TabReading> page = turn_to_page(driver, next, marker->count);
    // `last_read` advances only after a page is added, so stopping here leaves it at the last page
    // held.
    if (!page) break;
    text.add_page(std::move(page->lines), std::move(page->line_numbers), page->last_line_number);
    last_read = next;
  }
  // Paging only goes forward. A report that opened on page 2 of 5 lacks page 1 even when page 5
  // was read, and gives {2, 5, 5}.
  if (last_read < marker->count || marker->page > 1) {
    findings.pages_not_read = PagesNotRead{marker->page, last_read, marker->count};
  }
}

std::optional<TabReading> ResultReader::turn_to_page(webdriver::Session& driver, std::size_t page, std::size_t count) {
  const std::string wanted = page_of(page, count);
  // The page before is marked, so that a reading tells it from the page that
  // follows, whether that comes as a new document or is drawn into it.
  const std::string mark = "page-" + std::to_string(++pages_turned_);
  std::optional<TabReading> turned;
  // The page comes back through `turned`, since the call itself returns the failure. A page load
  // timeout is not absorbed and ends the whole reading.
  const auto failure = webdriver::browser_failure([&] { turned = follow_to_page(driver, page, count, mark); });
  if (failure) {
    narration_.log("Could not reach " + wanted + ": " + failure->what());
    return std::nullopt;
  }
  return turned;
}

std::optional<TabReading> ResultReader::follow_to_page(webdriver::Session& driver, std::size_t page, std::size_t count,
                                                       const std::string& mark) const {
  const std::string wanted = page_of(page, count);
  // The time limit covers the marking and the click as well as the polling.
  const auto deadline = std::chrono::steady_clock::now() + PAGE_WAIT;
  // Marking must come before the click; afterwards the mark could land on the new page, which
  // would then pass for the old one.
  driver.execute_script(page_scripts::MARK_TAB, nlohmann::json::array({mark}));
  const nlohmann::json control = driver.execute_script(page_scripts::FOLLOW_NEXT_PAGE);
  if (!control.is_string()) {
    narration_.log("Could not reach " + wanted + ": the result page shows no control to its next page.");
    return std::nullopt;
  }
  while (true) {
    TabReading reading = read_tab(driver, mark);
    if (reading.fresh) {
      const std::optional<PageMarker> marker = find_page_marker(reading.lines);
      // Both numbers must match: when page 3 of 5 is wanted, "page 3 of 6" is refused.
      const bool is_wanted = marker && marker->page == page && marker->count == count;
      // A page with the right marker but no report lines yet matches neither branch, and is polled
      // again until the deadline.
      if (is_wanted && shows_report_lines(reading.lines)) {
        reading = settled_reading(driver, std::move(reading), mark, deadline, narration_);
        // The page may change while it settles, so its marker is checked again; on a mismatch the
        // polling goes on.
        const std::optional<PageMarker> settled = find_page_marker(reading.lines);
        if (settled && settled->page == page && settled->count == count) return reading;
      } else if (!is_wanted && reading.quiet >= SETTLE_TIME) {
        // Another page is given up on only once it has stood still for SETTLE_TIME, as a
        // half-drawn page may not show its marker yet.
        narration_.log("Could not reach " + wanted + ": the portal showed " +
                       (marker ? page_of(marker->page, marker->count) : std::string("a page without a page number")) +
                       " instead.");
        return std::nullopt;
      }
    }
    // Tested after the reading, so the tab is looked at once even when the click used up the time.
    if (std::chrono::steady_clock::now() >= deadline) {
      narration_.log("Could not reach " + wanted + ": it did not come within " + std::to_string(PAGE_WAIT.count()) +
                     " s.");
      return std::nullopt;
    }
    webdriver::pause(driver.stop_token(), PAGE_POLL_PAUSE);
  }
}

}  // namespace punchtally
