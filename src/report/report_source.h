// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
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
  // The source as a message names it after "of" or "from": "report
  // week10.txt", "the page after submit".
  std::string name = "the report";
  // The text of a line by its number, for a message that shows it; none when
  // the line cannot be had again. Unset, no line is shown.
  std::function<std::optional<std::string>(std::size_t number)> line_text{};
};

// The lines of a reading, which must outlive the source, named as name.
ReportSource source_of(const ReportReading& reading, std::string name = "the report");

}  // namespace punchtally
