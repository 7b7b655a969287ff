#pragma once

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

}  // namespace punchtally
