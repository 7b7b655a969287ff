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

// What the reconciliation of one report found, in report order, and the
// pages of the report that were not read.
struct ReportFindings {
  std::vector<UnreadPunchLine> unread_lines;
  std::vector<TotalMismatch> total_mismatches;
  std::optional<PagesNotRead> pages_not_read;

  bool empty() const { return unread_lines.empty() && total_mismatches.empty() && !pages_not_read; }
};

}  // namespace punchtally
