// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the three readers of punch text promise each other, checked line by
// line over generated and fuzzed text: the relaxed reading calls every line
// that the punch-line grammar reads a punch, and the shift-time reader reads
// every clock and day that the grammar reads whose numbers are a time and a
// calendar day, and refuses the others with a ValueError, which the export
// turns into a message naming the line.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "error/value_error.h"
#include "hours/shift_times.h"
#include "report/punch_likeness.h"
#include "report/punch_line_grammar.h"
#include "text/month_day_year.h"
#include "text/punch_pieces.h"

namespace punchtally::testing {

// The day that a punch line without a day field takes from the report.
inline constexpr std::string_view REPORT_DAY = "Mon 03/04/24";

// Minutes after midnight of a printed clock whose numbers are a time of day.
inline std::optional<int> clock_minutes(std::string_view clock) {
  const ClockReading reading = read_clock(clock, 0);
  if (!is_clock_in_form(reading, PieceForm::Printed) || reading.end != clock.size()) return std::nullopt;
  if (reading.hour < 1 || reading.hour > 12 || reading.minute > 59) return std::nullopt;
  return static_cast<int>(reading.hour % 12 + (reading.meridiem == Meridiem::Pm ? 12 : 0)) * 60 +
         static_cast<int>(reading.minute);
}

inline bool is_calendar_day(std::string_view day) {
  const DayReading reading = read_day(day, 0, PieceForm::Printed);
  if (!reading.read()) return false;
  const MonthDayYear& date = *reading.date.date;
  return is_calendar_date(static_cast<int>(date.year) + (date.year <= 68 ? 2000 : 1900), date.month, date.day);
}

// Empty when the line keeps every promise; else which one it breaks.
inline std::string broken_promise(std::string_view line) {
  const std::optional<PunchLineFields> fields = match_punch_line(line);
  if (!fields) return {};
  if (!punch_like_name(line)) return "the grammar reads the line, but the relaxed reading calls it no punch";
  const std::string_view day = fields->day.empty() ? REPORT_DAY : fields->day;
  const std::optional<int> begin = clock_minutes(fields->shift_begin);
  const std::optional<int> end = clock_minutes(fields->shift_end);
  const bool readable = begin && end && is_calendar_day(day);
  try {
    const auto [start, finish] = parse_shift_datetimes(day, fields->shift_begin, fields->shift_end);
    if (!readable) return "the shift reader reads a clock or day whose numbers are no time or day";
    const auto minutes_of = [](auto t) {
      return static_cast<int>(
          std::chrono::floor<std::chrono::minutes>(t - std::chrono::floor<std::chrono::days>(t)).count());
    };
    if (minutes_of(start) != *begin || minutes_of(finish) != *end) return "the shift reader reads another time";
  } catch (const ValueError&) {
    if (readable) return "the shift reader refuses a clock and day that the grammar reads";
  }
  return {};
}

}  // namespace punchtally::testing
