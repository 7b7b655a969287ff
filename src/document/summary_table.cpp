// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/summary_table.h"

#include <algorithm>

namespace punchtally {

SummaryTable make_summary_table(const EmployeeHoursSummary& summary) {
  SummaryTable table;
  table.employees.reserve(summary.size());
  for (const auto& [name, hours] : summary) {
    table.employees.push_back({name, {hours.regular, hours.weekend, hours.regular_ot, hours.weekend_ot, hours.total}});
  }
  // std::string orders by unsigned bytes, and UTF-8 byte order is code-point order.
  std::sort(table.employees.begin(), table.employees.end(),
            [](const SummaryLine& a, const SummaryLine& b) { return a.name < b.name; });
  std::array<Amount, 5>& sums = table.totals.figures;
  for (const SummaryLine& line : table.employees) {
    for (std::size_t bucket = 0; bucket < 4; ++bucket) sums[bucket] += line.figures[bucket];
  }
  sums[4] = q2(sums[0] + sums[1] + sums[2] + sums[3]);
  return table;
}

}  // namespace punchtally
