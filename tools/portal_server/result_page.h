// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report_text.h"

namespace punchtally::stand_in {

enum class ResultLayout {
  // One block element per report line, so that the body's rendered text reads
  // line for line as the report.
  Lines,
  // As Lines, without the header and the day fields; the report dates are in
  // two hidden criteria inputs instead.
  LinesWithoutHeader,
  // The header as a heading, and every report line as a row of an HTML
  // table: a punch line's name, job, day, shift begin, shift end and hours
  // each in a cell of their own, any other line in one cell across the row.
  Table,
};

// The Employee Punch Report result page.
std::string result_page(const std::vector<std::string>& report, const ReportDate& start, const ReportDate& end,
                        ResultLayout layout);

// The page shown for dates that are missing or no calendar dates.
std::string invalid_dates_page(std::string_view start, std::string_view end);

}  // namespace punchtally::stand_in
