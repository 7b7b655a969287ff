// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/range_check.h"

#include <chrono>
#include <optional>
#include <string>

#include "hours/date_forms.h"
#include "hours/report_date.h"

namespace punchtally {

// Finds the rows whose shift starts on a day outside a date range. Both ends of the range are
// parsed before any row is looked at, then each shift's start is reduced to its day and compared
// with them.
std::vector<LineOutsideRange> lines_outside_range(const RowShifts& row_shifts,
                                                  const std::vector<std::size_t>& line_numbers, std::string_view start,
                                                  std::string_view end) {
  std::vector<LineOutsideRange> found;
  const std::optional<std::chrono::local_days> first = report_day(start);
  const std::optional<std::chrono::local_days> last = report_day(end);
  if (!first || !last) return found;
  // Stops at the shorter list, so line_numbers[i] stays in bounds.
  for (std::size_t i = 0; i < row_shifts.size() && i < line_numbers.size(); ++i) {
    const std::optional<ShiftSpan>& shift = row_shifts.of(i);
    if (!shift) continue;
    // The day as the hours read it, two-digit year and all.
    const std::chrono::local_days day = std::chrono::floor<std::chrono::days>(shift->start);
    // Flooring dropped the time, so a shift starting at 11 PM on the last day equals it.
    if (day < *first || day > *last) {
      found.push_back({line_numbers[i], short_date_text(day), std::string(start), std::string(end)});
    }
  }
  return found;
}

}  // namespace punchtally
