// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "portal/browser_session.h"
#include "portal/portal_narration.h"
#include "portal/tab_reading.h"
#include "report/report_findings.h"
#include "report/report_pages.h"
#include "report/report_reading.h"

namespace punchtally {

// Reads the report lines of a result page that a submission reached: its
// text and its frames', and every page after the first of a report that the
// portal splits into pages.
class ResultReader {
 public:
  ResultReader(const BrowserSession& browser, PortalNarration narration);

  // The report lines of the result page, every page of a paged report. The
  // page's reading is used while the current tab still shows its address;
  // the tab is read again otherwise.
  ReportReading scrape_visible_table(ResultPage page);

 private:
  // Reads the pages after the first of a report that the portal splits into
  // pages, into `text`; the pages that could not be reached go into
  // `findings`.
  void read_following_pages(webdriver::Session& driver, TabReading first, PagedReportLines& text,
                            ReportFindings& findings);
  // Turns the current tab to page `page` of `count` and reads it; nothing
  // when the page could not be reached.
  std::optional<TabReading> turn_to_page(webdriver::Session& driver, std::size_t page, std::size_t count);
  // turn_to_page's work, whose failures of the browser it absorbs.
  std::optional<TabReading> follow_to_page(webdriver::Session& driver, std::size_t page, std::size_t count,
                                           const std::string& mark) const;

  const BrowserSession& browser_;
  PortalNarration narration_;
  // Each turn marks the page before with a mark of its own.
  std::uint64_t pages_turned_ = 0;
};

}  // namespace punchtally
