#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report_text.h"

namespace punchtally::stand_in {

// The Employee Punch Report result page: one block element per report line,
// so that the body's rendered text reads line for line as the report.
// `with_header` false leaves out the header and the day fields, and puts the
// report dates into two hidden criteria inputs instead.
std::string result_page(const std::vector<std::string>& report, const ReportDate& start, const ReportDate& end,
                        bool with_header);

// The page shown for dates that are missing or no calendar dates.
std::string invalid_dates_page(std::string_view start, std::string_view end);

}  // namespace punchtally::stand_in
