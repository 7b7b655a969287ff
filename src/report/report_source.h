// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "report/report_findings.h"
#include "report/report_reading.h"

namespace punchtally {

// Takes one report line and its line number.
using ReportLineVisit = std::function<void(std::string_view line, std::size_t number)>;

// Where a reading of a report takes its lines from: a result page already
// read, or a file read piece by piece, so that a large report never stands
// in memory whole.
struct ReportSource {
  // Calls visit for each report line, in report order.
  std::function<void(const ReportLineVisit& visit)> for_each_line;
  // Room for this many rows is reserved before the first line; room that is
  // reserved but never filled costs address space only.
  std::size_t row_room = 0;
  std::optional<PagesNotRead> pages_not_read;
};

// The lines of a reading, which must outlive the source.
ReportSource source_of(const ReportReading& reading);

}  // namespace punchtally
