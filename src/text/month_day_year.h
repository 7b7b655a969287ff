// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
enum class MonthDayYearPart : std::uint8_t { Month, SeparatorAfterMonth, Day, SeparatorAfterDay, Year };

struct MonthDayYear {
  unsigned month = 0;
  unsigned day = 0;
  unsigned year = 0;
  std::size_t length = 0;  // bytes of the text that the date takes
};

struct MonthDayYearReading {
  std::optional<MonthDayYear> date;  // none when the text does not begin with one
  MonthDayYearPart failed_part = MonthDayYearPart::Month;
};

// Reads the date at the start of text; what follows it is left to the caller.
// A month or day must be a whole run of digits: "123/4/2024" has no month.
MonthDayYearReading read_month_day_year(std::string_view text, const MonthDayYearForm& form);

// The dates of the report and of the date fields, each in two forms: the
// shape by which a text is found to hold one, any one or two digits for the
// month and day, and the form by which its date is read, where the numbers
// must be a month and a day and a blank may stand before a one-digit day
// ("3/ 7/2024"). A date found by its shape may still fail to read.

// The long date of a report header or a date field, "3/7/2024"; in a header
// more digits may follow the year.
inline constexpr MonthDayYearForm LONG_DATE_SHAPE{
    "/", {1, 2, 0, 99}, {1, 2, 0, 99}, {4, 4, 0, 9999}, /*blank_before_one_digit_day=*/false, /*year_may_run_on=*/true};
inline constexpr MonthDayYearForm LONG_DATE_FORM{
    "/", {1, 2, 1, 12}, {1, 2, 1, 31}, {4, 4, 0, 9999}, /*blank_before_one_digit_day=*/true, /*year_may_run_on=*/false};

// The short date of a day text, "3/7/24".
inline constexpr MonthDayYearForm SHORT_DATE_SHAPE{
    "/", {1, 2, 0, 99}, {1, 2, 0, 99}, {2, 2, 0, 99}, /*blank_before_one_digit_day=*/false, /*year_may_run_on=*/false};
inline constexpr MonthDayYearForm SHORT_DATE_FORM{
    "/", {1, 2, 1, 12}, {1, 2, 1, 31}, {2, 2, 0, 99}, /*blank_before_one_digit_day=*/true, /*year_may_run_on=*/false};

// Whether the date exists in the Gregorian calendar; there is no year 0.
bool is_calendar_date(int year, unsigned month, unsigned day);

// The English three-letter names of the days of the week, Monday first, in
// the case the report prints them.
constexpr std::array<std::string_view, 7> WEEKDAY_ABBREVIATIONS = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// How the letters of a name are compared: as written, or A to Z in any case.
enum class LetterCase : std::uint8_t { Exact, Any };

namespace detail {

// Three letters as one number, A to Z in lower case unless the case is Exact.
constexpr std::uint32_t three_letter_key(std::string_view letters, LetterCase letter_case) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const char c = letter_case == LetterCase::Exact ? letters[i] : lower_ascii(letters[i]);
    value = value << 8 | static_cast<unsigned char>(c);
  }
  return value;
}

// The keys of the abbreviations in each way of comparing, made once.
constexpr std::array<std::uint32_t, 7> weekday_keys(LetterCase letter_case) {
  std::array<std::uint32_t, 7> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = three_letter_key(WEEKDAY_ABBREVIATIONS[i], letter_case);
  return keys;
}
inline constexpr std::array<std::uint32_t, 7> EXACT_WEEKDAY_KEYS = weekday_keys(LetterCase::Exact);
inline constexpr std::array<std::uint32_t, 7> ANY_CASE_WEEKDAY_KEYS = weekday_keys(LetterCase::Any);

}  // namespace detail

// Whether text begins with one of the abbreviations. Inline and a character
// at a time, because the punch-line grammar asks it at every candidate field.
constexpr bool starts_with_weekday_abbreviation(std::string_view text, LetterCase letter_case) {
  if (text.size() < 3) return false;
  // The three letters as one number, compared with each name's at once.
  const std::uint32_t wanted = detail::three_letter_key(text, letter_case);
  const auto& keys = letter_case == LetterCase::Exact ? detail::EXACT_WEEKDAY_KEYS : detail::ANY_CASE_WEEKDAY_KEYS;
  for (const std::uint32_t key : keys) {
    if (key == wanted) return true;
  }
  return false;
}

}  // namespace punchtally
