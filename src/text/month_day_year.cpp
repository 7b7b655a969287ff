// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/month_day_year.h"

#include <chrono>

#include "text/ascii.h"

namespace punchtally {

namespace {

bool read_separator(std::string_view text, std::size_t& pos, std::string_view separators) {
  if (pos >= text.size()) return false;
  // A loop, not find: the list holds a character or two, and a call to
  // search it would cost more than the comparisons.
  for (const char separator : separators) {
    if (text[pos] == separator) {
      ++pos;
      return true;
    }
  }
  return false;
}

}  // namespace

MonthDayYearReading read_month_day_year(std::string_view text, const MonthDayYearForm& form) {
  MonthDayYearReading reading;
  MonthDayYear date;
  std::size_t pos = 0;
  const std::optional<unsigned> month = read_ascii_number(text, pos, form.month, false);
  // failed_part already starts as Month, so the reading is returned as it is.
  if (!month) return reading;
  if (!read_separator(text, pos, form.separators)) {
    reading.failed_part = MonthDayYearPart::SeparatorAfterMonth;
    return reading;
  }
  // The blank is skipped only before exactly one digit: "3/ 7/2024" reads, while "3/ 12/2024"
  // fails at the day.
  if (form.blank_before_one_digit_day && pos < text.size() && text[pos] == ' ' &&
      ascii_digit_run(text, pos + 1, 1) == 1) {
    ++pos;
  }
  const std::optional<unsigned> day = read_ascii_number(text, pos, form.day, false);
  if (!day) {
    reading.failed_part = MonthDayYearPart::Day;
    return reading;
  }
  if (!read_separator(text, pos, form.separators)) {
    reading.failed_part = MonthDayYearPart::SeparatorAfterDay;
    return reading;
  }
  const std::optional<unsigned> year = read_ascii_number(text, pos, form.year, form.year_may_run_on);
  if (!year) {
    reading.failed_part = MonthDayYearPart::Year;
    return reading;
  }
  date.month = *month;
  date.day = *day;
  date.year = *year;
  date.length = pos;
  // failed_part still says Month here, so it means something only when date is empty.
  reading.date = date;
  return reading;
}

bool is_calendar_date(int year, unsigned month, unsigned day) {
  // The calendar types keep only a few bits of each field, so the ranges are
  // checked first: month 259 must not pass as March.
  if (year == 0 || year < -32767 || year > 32767 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  // ok() knows the month lengths and leap years: 2/29/2024 passes and 2/29/2023 does not.
  return std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}.ok();
}

}  // namespace punchtally
