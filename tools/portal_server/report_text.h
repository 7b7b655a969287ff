// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace punchtally::stand_in {

// The built-in sample week, embedded when the program is built.
std::string_view sample_report();

// The report's lines without line ends, blank lines dropped.
std::vector<std::string> report_lines(std::string_view text);

// The lines as a report without day fields prints them: each punch line loses
// its day field, the column headings lose "Day", and header lines are dropped.
std::vector<std::string> without_day_fields(const std::vector<std::string>& lines);

// The lines with a narrow no-break space (U+202F) before every AM and PM of a
// clock time, as current browsers write times from locale data.
std::vector<std::string> with_narrow_no_break_spaces(std::vector<std::string> lines);

struct ReportDate {
  int month = 0;
  int day = 0;
  int year = 0;
};

// A calendar date typed as MM-DD-YYYY (one or two digits for month and day;
// "/" is accepted as separator too), or as a date input sends it, YYYY-MM-DD.
std::optional<ReportDate> parse_typed_date(std::string_view text);

// M/D/YYYY, without leading zeros, as the report prints dates.
std::string long_date(const ReportDate& date);

}  // namespace punchtally::stand_in
