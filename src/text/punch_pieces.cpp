// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/punch_pieces.h"

#include <algorithm>
#include <array>

#include "text/ascii.h"
#include "text/decimal_figure.h"
#include "text/invisible.h"
#include "text/whitespace.h"

namespace punchtally {

namespace {

constexpr std::size_t NPOS = std::string_view::npos;

// A position past the end counts as neither, so a meridiem or time that ends the text passes the
// checks built on this.
bool is_letter_or_digit_at(std::string_view s, std::size_t pos) {
  return pos < s.size() && (is_ascii_letter(s[pos]) || is_ascii_digit(s[pos]));
}

struct MeridiemForm {
  std::string_view lower;
  Meridiem meridiem;
  MeridiemSpelling spelling;
};

// The meridiem as reports and browsers print it, compared in any case; the
// dotted forms first, so that "a.m." is taken whole, and the single letters of
// some time clocks ("9:00a") last.
constexpr std::array<MeridiemForm, 6> MERIDIEMS{{
    {"a.m.", Meridiem::Am, MeridiemSpelling::Dotted},
    {"p.m.", Meridiem::Pm, MeridiemSpelling::Dotted},
    {"am", Meridiem::Am, MeridiemSpelling::OtherCase},
    {"pm", Meridiem::Pm, MeridiemSpelling::OtherCase},
    {"a", Meridiem::Am, MeridiemSpelling::OneLetter},
    {"p", Meridiem::Pm, MeridiemSpelling::OneLetter},
}};
// meridiem_at picks these two entries by index, so reordering the table must fail to compile.
static_assert(MERIDIEMS[2].lower == "am" && MERIDIEMS[3].lower == "pm");

// The meridiem at pos that no letter or digit follows; none when there is no
// such meridiem.
const MeridiemForm* meridiem_at(std::string_view s, std::size_t at) {
  // The printed "AM" or "PM" first: nearly every clock has it.
  if (at + 1 < s.size() && (s[at] == 'A' || s[at] == 'P') && s[at + 1] == 'M' && !is_letter_or_digit_at(s, at + 2)) {
    return &MERIDIEMS[s[at] == 'A' ? 2 : 3];
  }
  for (const MeridiemForm& form : MERIDIEMS) {
    // The check on the next character keeps the "a" of "at" or the "am" of "amount" from passing
    // as a meridiem. Callers must keep at within the text, since substr throws beyond its end.
    if (starts_with_any_case(s.substr(at), form.lower) && !is_letter_or_digit_at(s, at + form.lower.size())) {
      return &form;
    }
  }
  return nullptr;
}

// The two digits of minutes or seconds at pos as a number; they must be the
// whole run of digits there.
unsigned two_digits_at(std::string_view s, std::size_t pos) {
  return ascii_digit_value(s[pos]) * 10 + ascii_digit_value(s[pos + 1]);
}

}  // namespace

// Steps over any mixture of white space and invisible characters, and returns pos itself when
// there is no gap.
std::size_t seen_gap_end(std::string_view text, std::size_t pos) {
  while (pos < text.size()) {
    // An ASCII byte is white space or ends the gap: no invisible character
    // is one byte long.
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c < 0x80) {
      if (!is_ascii_whitespace(c)) return pos;
      ++pos;
    } else if (const std::size_t n = multibyte_whitespace_at(text, pos)) {
      pos += n;
    } else if (const std::size_t m = invisible_format_at(text, pos)) {
      pos += m;
    } else {
      return pos;
    }
  }
  return pos;
}

// Returns where the text after a name's comma begins. A comma at position 0 has no name before it
// and is refused. The printed form demands white space after the comma, while the relaxed form
// also takes invisible characters or a letter directly: "Doe,Jane" gives 4 when relaxed and NPOS
// when printed, and "1,234" gives NPOS in both.
std::size_t name_comma_end(std::string_view text, std::size_t pos, PieceForm form) {
  if (pos == 0 || pos >= text.size() || text[pos] != ',') return NPOS;
  if (form == PieceForm::Printed) {
    const std::size_t end = pos + 1 + whitespace_run_at(text, pos + 1);
    return end > pos + 1 ? end : NPOS;
  }
  const std::size_t end = seen_gap_end(text, pos + 1);
  // Must come before the next line, which reads text[end].
  if (end == text.size()) return NPOS;
  return end > pos + 1 || is_ascii_letter(text[end]) ? end : NPOS;
}

std::size_t name_rest_end(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  // Passes the white space at pos, or one byte if there is none, so the result always lies beyond
  // pos and a caller's loop moves on. In "Jane Q 8", position 4 gives 6.
  std::size_t end = pos + std::max<std::size_t>(whitespace_at(text, pos), 1);
  while (end < text.size() && whitespace_at(text, end) == 0) ++end;
  return end;
}

// Reads hour, mark, minutes, optional seconds and optional meridiem, and leaves it to
// is_clock_in_form to judge the style. The failed field is set before each piece is tried, so an
// early return names the missing one; after a success it still says Meridiem and means nothing.
// Values are not range-checked: "25:75" reads as hour 25, minute 75.
ClockReading read_clock(std::string_view s, std::size_t pos) {
  ClockReading clock;
  // Refuses to start inside a number, so "112:30" holds no clock at position 1.
  if (pos > 0 && pos <= s.size() && is_ascii_digit(s[pos - 1])) return clock;
  // With a limit of 2 the count stops at 3, which is enough to tell that a run is too long.
  const std::size_t hour_digits = ascii_digit_run(s, pos, 2);
  if (hour_digits == 0 || hour_digits > 2) return clock;
  clock.hour = ascii_digit_value(s[pos]);
  if (hour_digits == 2) clock.hour = clock.hour * 10 + ascii_digit_value(s[pos + 1]);
  const std::size_t mark = pos + hour_digits;
  clock.failed = ClockPart::Mark;
  if (mark >= s.size() || (s[mark] != ':' && s[mark] != '.')) return clock;
  clock.point = s[mark] == '.';
  clock.failed = ClockPart::Minutes;
  clock.minute_digits = ascii_digit_run(s, mark + 1, 2);
  if (clock.minute_digits == 0 || clock.minute_digits > 2) return clock;
  clock.minute = clock.minute_digits == 2 ? two_digits_at(s, mark + 1) : ascii_digit_value(s[mark + 1]);
  std::size_t time_end = mark + 1 + clock.minute_digits;
  // Seconds count only as exactly two digits after two minute digits, and their value is not kept.
  // In "9:00:05 AM" time_end moves from 4 to 7; in "9:00:5" it stays at 4, and the colon left
  // there rules out a clock without a meridiem.
  if (clock.minute_digits == 2 && time_end < s.size() && s[time_end] == ':' &&
      ascii_digit_run(s, time_end + 1, 2) == 2) {
    clock.seconds = true;
    time_end += 3;
  }
  clock.time_end = time_end;
  const std::size_t at = seen_gap_end(s, time_end);
  clock.failed = ClockPart::Meridiem;
  if (const MeridiemForm* form = meridiem_at(s, at)) {
    clock.end = at + form->lower.size();
    clock.gap = at > time_end;
    // White space alone would cover the whole gap; a shorter run means that an invisible character
    // is in it.
    clock.invisible_in_gap = clock.gap && whitespace_run_at(s, time_end) != at - time_end;
    clock.meridiem = form->meridiem;
    clock.spelling = form->spelling;
    // The table matches in any case, so the text itself must be looked at to tell "AM" from "am"
    // or "Am".
    if (form->spelling == MeridiemSpelling::OtherCase && (s[at] == 'A' || s[at] == 'P') && s[at + 1] == 'M') {
      clock.spelling = MeridiemSpelling::Capitals;
    }
    return clock;
  }
  // Without a meridiem the time must be whole: a point would make it hours,
  // one minute digit is no time.
  if (clock.point || clock.minute_digits != 2 || is_letter_or_digit_at(s, time_end) ||
      (time_end < s.size() && s[time_end] == ':')) {
    return clock;
  }
  // Ends at the time itself, not after the gap, so the blanks after "17:30" are left to the
  // caller.
  clock.end = time_end;
  return clock;
}

bool is_clock_in_form(const ClockReading& clock, PieceForm form) {
  if (!clock.read()) return false;
  if (form == PieceForm::Relaxed) return true;
  // The printed form is exactly like "9:00 AM": "9:00AM", "9:00 am", "9.00 AM" and "9:00:05 AM"
  // all pass only as relaxed.
  return clock.spelling == MeridiemSpelling::Capitals && clock.gap && !clock.invisible_in_gap && !clock.point &&
         !clock.seconds && clock.minute_digits == 2;
}

std::size_t clock_end(std::string_view text, std::size_t pos, PieceForm form) {
  const ClockReading clock = read_clock(text, pos);
  return is_clock_in_form(clock, form) ? clock.end : NPOS;
}

// Reads a weekday, white space and a short date, with failed advanced as in read_clock. Neither
// form checks the calendar or that the weekday suits the date.
DayReading read_day(std::string_view text, std::size_t pos, PieceForm form) {
  DayReading day;
  const LetterCase letter_case = form == PieceForm::Printed ? LetterCase::Exact : LetterCase::Any;
  if (pos > text.size() || !starts_with_weekday_abbreviation(text.substr(pos), letter_case)) return day;
  day.failed = DayPart::Gap;
  const std::size_t gap = whitespace_run_at(text, pos + 3);
  // Also refuses a full name: "Monday" has no gap after its third letter.
  if (gap == 0) return day;
  day.failed = DayPart::Date;
  const std::size_t date = pos + 3 + gap;
  // The printed form goes by shape alone, so "Mon 99/99/24" passes here. The relaxed form needs
  // month 1 to 12 and day 1 to 31, but takes "3/ 7/24".
  day.date = read_month_day_year(text.substr(date), form == PieceForm::Printed ? SHORT_DATE_SHAPE : SHORT_DATE_FORM);
  if (day.date.date) day.end = date + day.date.date->length;
  return day;
}

std::size_t hours_end(std::string_view s, std::size_t pos, PieceForm form) {
  if (form == PieceForm::Printed) return read_decimal_figure(s, pos).end;
  const ClockReading span = read_clock(s, pos);
  // A relaxed "8:30" is a span of hours, but "8:30 PM" is a time of day and is refused. A point
  // goes on to the decimal reading below, so "8.30" ends at 4.
  if (span.read() && !span.point) return span.meridiem == Meridiem::None ? span.end : NPOS;
  const std::size_t whole = ascii_digit_run(s, pos);
  std::size_t end = pos + whole;
  if (end < s.size() && s[end] == '.') {
    const std::size_t fraction = ascii_digit_run(s, end + 1);
    // Relaxed figures may lack digits on one side of the point, as in "8." or ".5", but not on
    // both.
    if (whole == 0 && fraction == 0) return NPOS;
    end += 1 + fraction;
  } else if (whole == 0) {
    return NPOS;
  }
  if (end == s.size()) return end;
  const bool point_then_digit = s[end] == '.' && end + 1 < s.size() && is_ascii_digit(s[end + 1]);
  // Refuses a figure that is only the start of something else, such as "3/7", "8:3" or "8.5.2". A
  // point without a digit after it may follow, so "8.5." still ends at 3.
  return is_ascii_digit(s[end]) || s[end] == ':' || s[end] == '/' || point_then_digit ? NPOS : end;
}

}  // namespace punchtally
