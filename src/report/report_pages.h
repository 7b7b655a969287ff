// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_reading.h"

namespace punchtally {

// "Page 2 of 3" as a result page shows where it stands in a report that the
// portal splits into pages.
struct PageMarker {
  std::size_t page = 0;
  std::size_t count = 0;
};

// The first marker of the lines: the word "page" in any letter case, a gap,
// the page's number, "of" (any case) or "/" with or without gaps around
// the slash, and the number of pages, the page no greater than the count
// and neither of them 0. The word stands apart from any letter before it
// and the count from any digit after it.
std::optional<PageMarker> find_page_marker(const std::vector<std::string>& lines);

// The lines of a report read page by page, as one text: each page's lines
// follow the previous page's, their line numbers running on as if the pages
// were one text, and a heading line (the report header, the column headings)
// that an earlier page showed already counts once: it is dropped, and so is
// its line number.
class PagedReportLines {
 public:
  // Takes the next page: its report lines, the number of each in the page's
  // text, and the number of that text's last line, empty or not.
  void add_page(std::vector<std::string> lines, std::vector<std::size_t> line_numbers, std::size_t last_line_number);

  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<std::size_t>& line_numbers() const { return line_numbers_; }

  // The lines and their numbers, moved out, with the pages that could not be
  // reached.
  ReportReading take_reading(std::optional<PagesNotRead> pages_not_read);

 private:
  std::vector<std::string> lines_;
  std::vector<std::size_t> line_numbers_;
  std::vector<std::string> headings_;
  std::size_t lines_before_ = 0;
  std::size_t pages_ = 0;
};

}  // namespace punchtally
