// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "text/month_day_year.h"

namespace punchtally {

// A report date as the window and the converter take it: MM-DD-YYYY, month
// and day in one or two digits. The ranges of month and day are checked apart,
// so that the message can say which is wrong.
constexpr MonthDayYearForm REPORT_DATE_FORM{"-", {1, 2, 0, 99}, {1, 2, 0, 99}, {4, 4, 0, 9999}};

// Checks a report date typed as MM-DD-YYYY: month 1 to 12 in one or two
// digits, a hyphen, a day of that month in one or two digits, a hyphen and a
// four-digit year, nothing else. Raises ValueError naming the date (which,
// e.g. "Start date") and what is wrong with it.
void validate_report_date(std::string_view text, std::string_view which);

// The report date in the form a date input holds, YYYY-MM-DD with leading
// zeros ("2024-03-04" for "3-4-2024"); none when the text is no report date.
std::optional<std::string> date_input_value(std::string_view text);

// The calendar day of a report date; none when the text is no report date.
std::optional<std::chrono::local_days> report_day(std::string_view text);

// The calendar day of a report date; raises the ValueError of
// validate_report_date for any other text.
std::chrono::local_days checked_report_day(std::string_view text, std::string_view which);

// The log line for a range of more than seven days: overtime counts past its
// threshold over the whole range, with no weekly restart.
std::string long_range_note();

// Whether the range from start to end, both days counted, holds more than
// seven days; false when either is no report date.
bool range_exceeds_a_week(std::string_view start, std::string_view end);

// Whether the end date comes before the start date; false when either is no
// report date.
bool range_runs_backwards(std::string_view start, std::string_view end);

}  // namespace punchtally
