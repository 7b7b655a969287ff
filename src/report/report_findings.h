// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "hours/amount.h"

namespace punchtally {

// A report line that a person would read as a punch but that made no row.
struct UnreadPunchLine {
  std::size_t line_number;  // line of the page text or file, counting from 1
  std::string text;         // the line, cut to a readable length
};

// An "Employee Total" line whose figure is not the sum of the hours of the
// rows read since the previous total line.
struct TotalMismatch {
  std::string employee_name;  // the name field of the block's rows
  Amount report_total;        // the figure as printed
  Amount rows_sum;            // the sum of the hours of the block's rows
  std::size_t line_number;    // the line of the "Employee Total" line
};

// A report in pages of which only some were read, from the first page
// through last_read, of count pages.
struct PagesNotRead {
  std::size_t first = 1;
  std::size_t last_read = 1;
  std::size_t count = 1;
};

// A punch line whose shift starts before the first day of the range the
// report was run for, or after its last day: a portal that ignored the dates,
// or a result left from another run. Its hours are counted all the same.
struct LineOutsideRange {
  std::size_t line_number;
  std::string day;          // the shift's day as MM/DD/YY
  std::string range_start;  // the range as it was given, MM-DD-YYYY
  std::string range_end;
};

// The rows after a report's last "Employee Total" line, in a report whose
// earlier blocks each end with one: the report may stop short there, as a
// page cut off or a report still being drawn does, and the block's hours may
// be incomplete.
struct BlockWithoutTotal {
  std::string employee_name;  // the name field of the block's first row
  std::size_t line_number;    // the line of that row
  std::size_t rows;           // how many rows the block holds
};

// What the reconciliation of one report found, in report order.
struct ReportFindings {
  std::vector<UnreadPunchLine> unread_lines;
  std::vector<TotalMismatch> total_mismatches;
  // Filled by the caller that knows the range (lines_outside_range).
  std::vector<LineOutsideRange> outside_range;
  std::optional<PagesNotRead> pages_not_read;
  std::optional<BlockWithoutTotal> last_block_without_total;

  // Whether the report may hold hours that the rows do not count; the dates
  // outside the range are counted all the same.
  bool may_miss_hours() const {
    return !unread_lines.empty() || !total_mismatches.empty() || pages_not_read || last_block_without_total;
  }
  bool empty() const { return !may_miss_hours() && outside_range.empty(); }
};

}  // namespace punchtally
