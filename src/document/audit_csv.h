// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "document/summary_columns.h"
#include "hours/hour_bucket.h"
#include "hours/punch_row.h"
#include "hours/shift_audit.h"

namespace punchtally {

// The column titles of the audit CSV. Name and the four bucket columns are
// titled as in the summary table.
inline constexpr std::array<const char*, 21> AUDIT_HEADER = [] {
  std::array<const char*, 21> header{};
  std::size_t column = 0;
  header[column++] = SUMMARY_COLUMNS.front().title;
  for (const char* title :
       {"Line", "Day", "Shift Begin", "Shift End", "Clocked Hours", "Reported Hours", "Segment", "Segment Start",
        "Segment End", "Minutes", "Segment Hours", "Running Total Before", "Running Total After", "Overtime From"}) {
    header[column++] = title;
  }
  for (const HourBucket bucket : HOUR_BUCKETS) header[column++] = bucket_column(bucket).title;
  header[column++] = "Tips";
  header[column] = "Note";
  return header;
}();

// The audit as RFC 4180 CSV in UTF-8 with CR LF line ends, formula-safe as the
// summary CSV: one row per segment of each counted shift, and one row marked
// "skipped" for a row of 0 reported hours; employees in the document's order,
// each employee's rows in counting order. A shift's own fields repeat on each
// of its segment rows. Hours are written as the shortest decimal that reads
// back as the same double, so that adding an employee's rows in file order
// gives the sums the figures are rounded from. rows and line_numbers are those
// the audit was made of.
std::string audit_csv(const HoursAudit& audit, const std::vector<PunchRow>& rows,
                      const std::vector<std::size_t>& line_numbers);

// Writes audit_csv at output_path with the document's save: all or nothing.
void save_audit_csv(const HoursAudit& audit, const std::vector<PunchRow>& rows,
                    const std::vector<std::size_t>& line_numbers, const std::string& output_path);

}  // namespace punchtally
