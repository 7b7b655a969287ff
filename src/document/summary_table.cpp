// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/summary_table.h"

#include <algorithm>

namespace punchtally {

// Turns each employee's hours into a line, sorts the lines by name and sums them bucket by bucket
// into the totals line. Employee totals are taken over from the summary, while the grand total is
// added up from the bucket sums and not from those totals.
SummaryTable make_summary_table(const EmployeeHoursSummary& summary) {
  SummaryTable table;
  table.employees.reserve(summary.size());
  for (const auto& [name, hours] : summary) {
    SummaryLine& line = table.employees.emplace_back(SummaryLine{name, {}, hours.total});
    for (const HourBucket bucket : HOUR_BUCKETS) line.buckets[bucket] = hours.in(bucket);
  }
  // std::string orders by unsigned bytes, and UTF-8 byte order is code-point order.
  std::sort(table.employees.begin(), table.employees.end(),
            [](const SummaryLine& a, const SummaryLine& b) { return a.name < b.name; });
  PerBucket<Amount>& sums = table.totals.buckets;
  for (const SummaryLine& line : table.employees) {
    for (const HourBucket bucket : HOUR_BUCKETS) sums[bucket] += line.buckets[bucket];
  }
  Amount grand;
  for (const HourBucket bucket : HOUR_BUCKETS) grand += sums[bucket];
  // Only the finished sum goes through q2; the bucket sums keep their exact values.
  table.totals.total = q2(grand);
  return table;
}

}  // namespace punchtally
