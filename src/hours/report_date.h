#pragma once

#include <string_view>

namespace punchtally {

// Checks a report date typed as MM-DD-YYYY: month 1 to 12 in one or two
// digits, a hyphen, a day of that month in one or two digits, a hyphen and a
// four-digit year, nothing else. Raises ValueError naming the date (which,
// e.g. "Start date") and what is wrong with it.
void validate_report_date(std::string_view text, std::string_view which);

}  // namespace punchtally
