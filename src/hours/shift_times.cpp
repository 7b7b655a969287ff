// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/shift_times.h"

#include <chrono>
#include <optional>
#include <string>

#include "error/value_error.h"
#include "hours/date_forms.h"
#include "hours/quoted.h"
#include "text/ascii.h"
#include "text/month_day_year.h"
#include "text/punch_pieces.h"
#include "text/whitespace.h"

namespace punchtally {

namespace {

using namespace std::chrono;

// A forward scanner over one text. Each read_* consumes its piece and returns
// true, or leaves the position unspecified and returns false.
struct Scanner {
  std::string_view text;
  std::size_t pos = 0;

  bool at_end() const { return pos == text.size(); }

  // A run of one or more white-space characters, of the same class as the
  // report's own white space: a no-break space before AM or PM is white space.
  bool read_space_run() {
    const std::size_t run = whitespace_run_at(text, pos);
    pos += run;
    return run != 0;
  }

  void skip_space_run() { pos += whitespace_run_at(text, pos); }
};

const char* month_day_year_problem(MonthDayYearPart part, const char* year_problem) {
  switch (part) {
    case MonthDayYearPart::Month:
      return "the month must be 1 to 12 in one or two digits";
    case MonthDayYearPart::SeparatorAfterMonth:
      return "\"/\" must follow the month";
    case MonthDayYearPart::Day:
      return "the day of month must be 1 to 31 in one or two digits";
    case MonthDayYearPart::SeparatorAfterDay:
      return "\"/\" must follow the day of month";
    case MonthDayYearPart::Year:
      break;
  }
  return year_problem;
}

constexpr const char* SHIFT_FORM = "\"Thu 03/07/24 9:05 PM\"";

// The pieces of a shift text. Each reader returns nullptr when its piece fits,
// or what does not fit.

// The relaxed day: weekday in any case, white space, month/day/two-digit year.
const char* read_date_piece(Scanner& s, MonthDayYear& date) {
  const DayReading day = read_day(s.text, s.pos, PieceForm::Relaxed);
  if (!day.read()) {
    switch (day.failed) {
      case DayPart::Weekday:
        return "the weekday must be Mon, Tue, Wed, Thu, Fri, Sat or Sun";
      case DayPart::Gap:
        return "white space must follow the three-letter weekday";
      case DayPart::Date:
        return month_day_year_problem(day.date.failed_part, "the year must be exactly two digits");
    }
  }
  date = *day.date.date;
  s.pos = day.end;
  return nullptr;
}

// The clock of a shift text is the relaxed clock reading with an hour of 1 to
// 12, ":", minutes 0 to 59 in one or two digits, white space, and AM or PM in
// any case: none of the other spellings a person reads.
const char* read_clock_piece(Scanner& s, unsigned& hour12, unsigned& minute, bool& pm) {
  const ClockReading clock = read_clock(s.text, s.pos);
  const bool time_read = clock.read() || clock.failed == ClockPart::Meridiem;
  if (clock.hour < 1 || clock.hour > 12) return "the hour must be 1 to 12 in one or two digits";
  if ((!time_read && clock.failed == ClockPart::Mark) || clock.point) return "\":\" must follow the hour";
  if (!time_read || clock.minute > 59) return "the minutes must be 00 to 59";
  const bool two_letters =
      clock.spelling == MeridiemSpelling::Capitals || clock.spelling == MeridiemSpelling::OtherCase;
  if (clock.seconds || (two_letters && (!clock.gap || clock.invisible_in_gap)) ||
      whitespace_run_at(s.text, clock.time_end) == 0) {
    return "white space must separate the clock time and AM or PM";
  }
  if (!two_letters) {
    // The reading turns down a meridiem that a letter or digit follows.
    const std::string_view after_gap = s.text.substr(clock.time_end + whitespace_run_at(s.text, clock.time_end));
    const bool run_on = starts_with_any_case(after_gap, "am") || starts_with_any_case(after_gap, "pm");
    return run_on ? "nothing may follow AM or PM" : "AM or PM must follow the clock time";
  }
  hour12 = clock.hour;
  minute = clock.minute;
  pm = clock.meridiem == Meridiem::Pm;
  s.pos = clock.end;
  return nullptr;
}

// Two-digit years 00 to 68 stand for 2000 to 2068, 69 to 99 for 1969 to 1999;
// none when the date does not exist.
std::optional<local_days> calendar_day(const MonthDayYear& date) {
  const int full_year = static_cast<int>(date.year) + (date.year <= 68 ? 2000 : 1900);
  if (!is_calendar_date(full_year, date.month, date.day)) return std::nullopt;
  return local_days{year_month_day{year{full_year}, month{date.month}, day{date.day}}};
}

minutes time_of_day(unsigned hour12, unsigned minute, bool pm) {
  return hours{(hour12 % 12) + (pm ? 12 : 0)} + minutes{minute};
}

// Reads one joined shift text ("Thu 03/07/24 9:05 PM"). Returns nullptr and
// sets out, or returns what does not fit.
const char* scan_shift_text(std::string_view text, DateTime& out) {
  Scanner s{text};
  MonthDayYear date;
  unsigned hour12 = 0, minute = 0;
  bool pm = false;
  if (const char* problem = read_date_piece(s, date)) return problem;
  if (!s.read_space_run()) return "white space must separate the date and the clock time";
  if (const char* problem = read_clock_piece(s, hour12, minute, pm)) return problem;
  if (!s.at_end()) return "nothing may follow AM or PM";
  const std::optional<local_days> day = calendar_day(date);
  if (!day) return "the date does not exist in the calendar";
  out = DateTime{*day} + time_of_day(hour12, minute, pm);
  return nullptr;
}

// Reads day text, one blank and clock text joined, as the form is defined.
DateTime read_joined(std::string_view day_str, std::string_view clock_str, const char* which) {
  std::string joined;
  joined.reserve(day_str.size() + 1 + clock_str.size());
  joined.append(day_str).append(1, ' ').append(clock_str);
  DateTime result;
  if (const char* problem = scan_shift_text(joined, result)) {
    throw ValueError(std::string("cannot read the shift ") + which + " " + detail::quoted(joined) + " (day text " +
                     detail::quoted(day_str) + ", clock text " + detail::quoted(clock_str) + "): " + problem +
                     "; expected a text like " + SHIFT_FORM);
  }
  return result;
}

// The usual case without joining: a day text that is a whole date piece with
// white space at most after it, and clock texts that are whole clock pieces
// with white space at most before them. Their joined texts then read as the
// same fields, so the result is the same; any other split goes the joined way.
std::optional<local_days> read_day_alone(std::string_view day_str) {
  Scanner s{day_str};
  MonthDayYear date;
  if (read_date_piece(s, date) != nullptr) return std::nullopt;
  s.skip_space_run();
  if (!s.at_end()) return std::nullopt;
  return calendar_day(date);
}

std::optional<minutes> read_clock_alone(std::string_view clock_str) {
  Scanner s{clock_str};
  s.skip_space_run();
  unsigned hour12 = 0, minute = 0;
  bool pm = false;
  if (read_clock_piece(s, hour12, minute, pm) != nullptr || !s.at_end()) return std::nullopt;
  return time_of_day(hour12, minute, pm);
}

// The shift from the readings of its texts alone where all three read, else
// from the joined texts.
std::pair<DateTime, DateTime> shift_from(std::optional<local_days> date, std::optional<minutes> start_time,
                                         std::optional<minutes> end_time, std::string_view day_str,
                                         std::string_view start_str, std::string_view end_str) {
  DateTime start;
  DateTime end;
  if (date && start_time && end_time) {
    start = DateTime{*date} + *start_time;
    end = DateTime{*date} + *end_time;
  } else {
    start = read_joined(day_str, start_str, "start");
    end = read_joined(day_str, end_str, "end");
  }
  if (end <= start) end += days{1};
  return {start, end};
}

}  // namespace

std::string fmt_mmddyy(std::string_view date_text) {
  const MonthDayYearReading reading = read_month_day_year(date_text, LONG_DATE_FORM);
  const char* problem =
      reading.date ? nullptr : month_day_year_problem(reading.failed_part, "the year must be exactly four digits");
  if (problem == nullptr && reading.date->length != date_text.size())
    problem = "nothing may follow the four-digit year";
  if (problem != nullptr) {
    throw ValueError("cannot read the date " + detail::quoted(date_text) + ": " + problem +
                     "; expected month/day/year such as \"3/7/2024\"");
  }
  const MonthDayYear date = *reading.date;
  const int full_year = static_cast<int>(date.year);
  if (!is_calendar_date(full_year, date.month, date.day)) {
    throw ValueError("the date " + detail::quoted(date_text) + " does not exist in the calendar");
  }
  return day_text(local_days{year_month_day{year{full_year}, month{date.month}, day{date.day}}});
}

std::pair<DateTime, DateTime> parse_shift_datetimes(std::string_view day_str, std::string_view start_str,
                                                    std::string_view end_str) {
  return shift_from(read_day_alone(day_str), read_clock_alone(start_str), read_clock_alone(end_str), day_str, start_str,
                    end_str);
}

std::pair<DateTime, DateTime> ShiftTimeReader::read(std::string_view day_str, std::string_view start_str,
                                                    std::string_view end_str) {
  return shift_from(days_.get(day_str, read_day_alone), clocks_.get(start_str, read_clock_alone),
                    clocks_.get(end_str, read_clock_alone), day_str, start_str, end_str);
}

}  // namespace punchtally
