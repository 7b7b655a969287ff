#include "hours/report_date.h"

#include <string>

#include "hours/quoted.h"
#include "hours/value_error.h"

namespace punchtally {

void validate_report_date(std::string_view text, std::string_view which) {
  const MonthDayYearReading reading = read_month_day_year(text, REPORT_DATE_FORM);
  if (!reading.date || reading.date->length != text.size()) {
    throw ValueError(std::string(which) + " must be MM-DD-YYYY: " + detail::quoted(text));
  }
  const MonthDayYear& date = *reading.date;
  if (date.month < 1 || date.month > 12) {
    throw ValueError(std::string(which) + " has no month " + std::to_string(date.month) + ": " + detail::quoted(text));
  }
  if (!is_calendar_date(static_cast<int>(date.year), date.month, date.day)) {
    throw ValueError(std::string(which) + " is not a calendar date: " + detail::quoted(text));
  }
}

}  // namespace punchtally
