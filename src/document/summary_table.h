// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <vector>

#include "hours/amount.h"
#include "hours/employee_hours.h"

namespace punchtally {

// The column titles of the payroll summary table.
inline constexpr std::array<const char*, 6> SUMMARY_HEADER{"Name",       "Regular",    "Weekend",
                                                           "Regular OT", "Weekend OT", "Total Hours"};

// The name of the totals row.
inline constexpr const char* SUMMARY_TOTALS_NAME = "TOTAL";

// One row of the table: a name and its five figures (regular, weekend,
// regular OT, weekend OT, total).
struct SummaryLine {
  std::string name;
  std::array<Amount, 5> figures{};
  friend bool operator==(const SummaryLine&, const SummaryLine&) = default;
};

// The payroll summary as every output shows it: one line per employee in
// ascending code-point order of the names, and the totals line, whose last
// figure is the grand total. Made once per export, so that the document, the
// CSV file and the window show the same figures.
struct SummaryTable {
  std::vector<SummaryLine> employees;
  SummaryLine totals{SUMMARY_TOTALS_NAME, {}};
};

// The column sums are exact; the grand total is q2 of their sum.
SummaryTable make_summary_table(const EmployeeHoursSummary& summary);

}  // namespace punchtally
