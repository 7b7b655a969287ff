#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "text/ascii.h"

namespace punchtally {

// Dates written as three numbers, month first: 3/7/2024, 03-07-24. Every place
// that reads one calls read_month_day_year with its own form, and then checks
// what its rules add (the calendar, what may follow).

struct MonthDayYearForm {
  std::string_view separators;  // each separator is one of these characters
  NumberForm month;
  NumberForm day;
  NumberForm year;
  // A blank followed by one digit serves as the day ("3/ 7/2024").
  bool blank_before_one_digit_day = false;
  // The year is its first max_digits digits even when more digits follow;
  // otherwise a longer run of digits is no year.
  bool year_may_run_on = false;
};

// The piece at which a text stops fitting a form.
enum class MonthDayYearPart : std::uint8_t { month, separator_after_month, day, separator_after_day, year };

struct MonthDayYear {
  unsigned month = 0;
  unsigned day = 0;
  unsigned year = 0;
  std::size_t length = 0;  // bytes of the text that the date takes
};

struct MonthDayYearReading {
  std::optional<MonthDayYear> date;  // none when the text does not begin with one
  MonthDayYearPart failed_part = MonthDayYearPart::month;
};

// Reads the date at the start of text; what follows it is left to the caller.
// A month or day must be a whole run of digits: "123/4/2024" has no month.
MonthDayYearReading read_month_day_year(std::string_view text, const MonthDayYearForm& form);

// Whether the date exists in the Gregorian calendar; there is no year 0.
bool is_calendar_date(int year, unsigned month, unsigned day);

// The English three-letter names of the days of the week, Monday first, in
// the case the report prints them.
constexpr std::array<std::string_view, 7> WEEKDAY_ABBREVIATIONS = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// The abbreviation of the date's day of the week; the date must exist.
std::string_view weekday_abbreviation(int year, unsigned month, unsigned day);

}  // namespace punchtally
