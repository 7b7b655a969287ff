// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/report_date.h"

#include <chrono>
#include <optional>
#include <string>

#include "error/value_error.h"
#include "hours/date_forms.h"
#include "hours/employee_hours.h"
#include "hours/quoted.h"

namespace punchtally {

// Turns typed report dates into calendar days and compares the two ends of a range. Validation and
// report_day read the same form and both require the reading to cover the whole text, but the
// first throws with a reason while the second gives an empty result. The range checks rest on
// report_day, so a text that does not read makes them false rather than raising an error.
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

std::optional<std::string> date_input_value(std::string_view text) {
  const std::optional<std::chrono::local_days> day = report_day(text);
  if (!day) return std::nullopt;
  return date_input_text(*day);
}

std::optional<std::chrono::local_days> report_day(std::string_view text) {
  const MonthDayYearReading reading = read_month_day_year(text, REPORT_DATE_FORM);
  if (!reading.date || reading.date->length != text.size()) return std::nullopt;
  const std::chrono::year_month_day date(std::chrono::year(static_cast<int>(reading.date->year)),
                                         std::chrono::month(reading.date->month), std::chrono::day(reading.date->day));
  // Must come before the conversion, which would roll a day past the month's end into the next
  // month: 02-30-2024 would become March 1.
  if (!date.ok()) return std::nullopt;
  return std::chrono::local_days(date);
}

std::chrono::local_days checked_report_day(std::string_view text, std::string_view which) {
  validate_report_date(text, which);
  // The dereference relies on report_day accepting every text that passes the validation above.
  return *report_day(text);
}

std::string long_range_note() {
  return "Note: the range holds more than one week; overtime counts past " + overtime_threshold_words() +
         " over the whole range, not per week.";
}

bool range_exceeds_a_week(std::string_view start, std::string_view end) {
  const std::optional<std::chrono::local_days> first = report_day(start);
  const std::optional<std::chrono::local_days> last = report_day(end);
  // Both ends count as days, so 03-04 to 03-10 is a difference of 6 and seven days, still false;
  // 03-11 makes it 7 and true.
  return first && last && *last - *first >= std::chrono::days(7);
}

bool range_runs_backwards(std::string_view start, std::string_view end) {
  const std::optional<std::chrono::local_days> first = report_day(start);
  const std::optional<std::chrono::local_days> last = report_day(end);
  return first && last && *last < *first;
}

}  // namespace punchtally
