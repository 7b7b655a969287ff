// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "hours/amount.h"
#include "hours/employee_hours.h"
#include "hours/hour_bucket.h"

namespace punchtally {

// The name of the totals row.
inline constexpr const char* SUMMARY_TOTALS_NAME = "TOTAL";

// One row of the table: a name, its hours in each bucket and their total.
struct SummaryLine {
  std::string name;
  PerBucket<Amount> buckets{};
  Amount total;
  friend bool operator==(const SummaryLine&, const SummaryLine&) = default;
};

// The payroll summary as every output shows it: one line per employee in
// ascending code-point order of the names, and the totals line, whose total
// is the grand total. Made once per export, so that the document, the CSV
// file and the window show the same figures.
struct SummaryTable {
  std::vector<SummaryLine> employees;
  SummaryLine totals{SUMMARY_TOTALS_NAME, {}, {}};
};

// The column sums are exact; the grand total is q2 of their sum.
SummaryTable make_summary_table(const EmployeeHoursSummary& summary);

}  // namespace punchtally
