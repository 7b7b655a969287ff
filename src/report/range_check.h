// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "hours/row_shifts.h"
#include "report/report_findings.h"

namespace punchtally {

// The rows whose shift (row_shifts.of(i) for row i) starts before start or
// after end (report dates typed as MM-DD-YYYY, both days in the range), each
// named by its line number: line_numbers[i] is the line of row i. A shift
// that starts on the last day and ends on the next is in the range. A row
// whose day cannot be read is left to the summary, which names it. None when
// either date is no report date.
std::vector<LineOutsideRange> lines_outside_range(const RowShifts& row_shifts,
                                                  const std::vector<std::size_t>& line_numbers, std::string_view start,
                                                  std::string_view end);

}  // namespace punchtally
