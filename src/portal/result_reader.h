// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hours/punch_row.h"
#include "portal/browser_session.h"
#include "portal/criteria_page.h"
#include "portal/portal_narration.h"
#include "portal/tab_reading.h"
#include "report/report_findings.h"
#include "report/report_pages.h"

namespace punchtally {

// Reads the rows of a result page that a submission reached: its text and
// its frames', and every page after the first of a report that the portal
// splits into pages.
class ResultReader {
 public:
  ResultReader(const BrowserSession& browser, CriteriaPage& criteria, PortalNarration narration);

  // The rows of the result page. The page's reading is used while the
  // current tab still shows its address; the tab is read again otherwise.
  // When findings is given, it receives the reconciliation of that reading;
  // line_numbers, the page line of each row.
  std::vector<PunchRow> scrape_visible_table(ResultPage page, ReportFindings* findings = nullptr,
                                             std::vector<std::size_t>* line_numbers = nullptr);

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
  CriteriaPage& criteria_;
  PortalNarration narration_;
  // Each turn marks the page before with a mark of its own.
  std::uint64_t pages_turned_ = 0;
};

}  // namespace punchtally
