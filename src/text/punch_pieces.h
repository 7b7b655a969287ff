// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/month_day_year.h"

namespace punchtally {

// The pieces of a printed punch (name, day, clock time, hours figure), each
// read in one place. Every piece has two forms: Printed, exactly as the
// Employee Punch Report prints it, which decides what counts as a punch; and
// Relaxed, every form a person still reads as that piece. The punch-line
// grammar reads the printed forms, the test for a punch-like line the relaxed
// ones, and the shift-time reader takes a clock and a day from the same
// readings. A new printed form is added here, once.
//
// Each reader starts at a position of a line and returns where its piece ends;
// a caller that needs the piece to fill a field checks that it ends there.

enum class PieceForm : std::uint8_t { Printed, Relaxed };

// White space and characters that a page shows as nothing, as a reader sees
// them: the end of the gap that starts at pos, pos itself when there is none.
std::size_t seen_gap_end(std::string_view text, std::size_t pos);

// --- Name: "Doe, Mary". The comma after the surname is the piece's mark.

// Whether a name's comma stands at pos, and where the rest of the name may
// begin. Never the line's first character. Printed: whitespace follows, and
// the rest begins after all of it. Relaxed: white space or invisible
// characters follow, or straight away a letter ("Doe,Mary"), and something
// follows them. npos when no name comma stands at pos.
std::size_t name_comma_end(std::string_view text, std::size_t pos, PieceForm form);

// End of the name's rest that begins at pos: the first whitespace after its
// first character, else the text's end. The rest is the first word.
std::size_t name_rest_end(std::string_view text, std::size_t pos);

// --- Clock time: "9:05 PM".

enum class Meridiem : std::uint8_t { None, Am, Pm };

// How the meridiem is spelled: "AM" as the report prints it, two letters in
// another case ("pm", "Pm"), dotted ("p.m."), or one letter ("9:00p").
enum class MeridiemSpelling : std::uint8_t { None, Capitals, OtherCase, Dotted, OneLetter };

// The piece at which a text stops being a clock.
enum class ClockPart : std::uint8_t { Hour, Mark, Minutes, Meridiem };

struct ClockReading {
  std::size_t end = std::string_view::npos;  // npos when no clock is read
  ClockPart failed = ClockPart::Hour;        // when none is
  std::size_t time_end = 0;                  // where the minutes (or seconds) end, once read
  unsigned hour = 0;                         // as printed: not checked against a day
  unsigned minute = 0;
  std::size_t minute_digits = 0;
  bool point = false;    // "9.00 AM": a point between hour and minutes
  bool seconds = false;  // "9:00:15 AM"
  // The gap before the meridiem: none, white space only, or one that holds
  // characters shown as nothing.
  bool gap = false;
  bool invisible_in_gap = false;
  Meridiem meridiem = Meridiem::None;
  MeridiemSpelling spelling = MeridiemSpelling::None;

  bool read() const { return end != std::string_view::npos; }
};

// Reads the clock time at pos in its relaxed form: one or two hour digits
// with no digit before them, ":" (or "." before a meridiem), two minute
// digits (or one before a meridiem), maybe ":" and two digits of seconds,
// then maybe a gap and a meridiem in any of its spellings that no letter or
// digit follows. Without a meridiem, as a 24-hour time or a span of hours and
// minutes, no letter, digit or ":" may follow. The reading tells what form the
// clock has; is_clock_in_form judges it.
ClockReading read_clock(std::string_view text, std::size_t pos);

// Printed: one or two hour digits, ":", two minute digits, white space, and
// "AM" or "PM" in capitals. Relaxed: any clock that read_clock reads.
bool is_clock_in_form(const ClockReading& clock, PieceForm form);

// End of the clock at pos in the form; npos when there is none.
std::size_t clock_end(std::string_view text, std::size_t pos, PieceForm form);

// --- Day: "Thu 3/7/24", a weekday, white space and a short date.

enum class DayPart : std::uint8_t { Weekday, Gap, Date };

struct DayReading {
  std::size_t end = std::string_view::npos;  // npos when no day is read
  DayPart failed = DayPart::Weekday;
  MonthDayYearReading date;  // the date's reading once the weekday and gap are read
  bool read() const { return end != std::string_view::npos; }
};

// Printed: the weekday in the report's case ("Thu"), white space, then one or
// two digits, "/", one or two digits, "/" and two digits, whatever their
// values. Relaxed: the weekday in any case, the month 1 to 12, the day of
// month 1 to 31, where a blank may stand before one digit ("3/ 7/24"). Neither
// checks the date against the calendar.
DayReading read_day(std::string_view text, std::size_t pos, PieceForm form);

// --- Hours figure: "8.00".

// Printed: digits, maybe "." and digits. Relaxed: also "." and digits alone
// (".50"), digits and a point ("8."), or hours and minutes ("8:30"); the
// number must end there, so that no time or date is taken for hours, but a
// full stop may close it. npos when no hours figure starts at pos.
std::size_t hours_end(std::string_view text, std::size_t pos, PieceForm form);

}  // namespace punchtally
