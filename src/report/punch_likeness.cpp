#include "report/punch_likeness.h"

#include <array>
#include <cstddef>
#include <optional>

#include "text/ascii.h"
#include "text/dash.h"
#include "text/invisible.h"
#include "text/whitespace.h"

namespace punchtally {

namespace {

constexpr std::size_t NPOS = std::string_view::npos;

// The pieces a person looks for in a punch, and what may stand before each.
enum class Piece : unsigned char { NameComma, Clock, Hours };
enum class Before : unsigned char { Anything, Separator };

struct Step {
  Piece piece;
  Before before;
};

// The form of a punch as people read it. Before the name stands the rest of
// the name or any mark; between the name and the first clock the job and
// the day, however printed; between the times and before the hours a gap or
// the marks that part columns, as in "9:00 AM - 5:00 PM" or "| 8.00"; after
// the hours an edit mark, a remark, a unit.
constexpr std::array<Step, 4> PUNCH_LIKE_FORM{{
    {Piece::NameComma, Before::Anything},
    {Piece::Clock, Before::Anything},
    {Piece::Clock, Before::Separator},
    {Piece::Hours, Before::Separator},
}};

// The meridiem as reports and browsers print it, in lower case and compared
// in any case; the dotted forms first, so that "a.m." is taken whole, and the
// single letters of some time clocks ("9:00a") last.
constexpr std::array<std::string_view, 6> MERIDIEMS{"a.m.", "p.m.", "am", "pm", "a", "p"};

// The marks that part a report's columns when its text is copied or printed
// as a table of text: a bar, a comma, a semicolon, a slash and brackets.
constexpr std::string_view COLUMN_MARKS = "|,;/()[]";

// White space and characters a page shows as nothing, as a reader sees them:
// a gap, or no gap at all.
std::size_t gap_end(std::string_view s, std::size_t pos) {
  while (true) {
    if (const std::size_t n = whitespace_at(s, pos)) {
      pos += n;
    } else if (const std::size_t m = invisible_format_at(s, pos)) {
      pos += m;
    } else {
      return pos;
    }
  }
}

bool is_letter_or_digit_at(std::string_view s, std::size_t pos) {
  return pos < s.size() && (is_ascii_letter(s[pos]) || is_ascii_digit(s[pos]));
}

// A comma with no whitespace before it, then a gap, or straight away a letter
// as in "Doe,Mary"; ends at the name's rest, which must follow.
std::size_t name_comma_end(std::string_view s, std::size_t pos) {
  if (s[pos] != ',' || pos == 0 || whitespace_before(s, pos) != 0) return NPOS;
  const std::size_t end = gap_end(s, pos + 1);
  if (end == s.size()) return NPOS;
  return end > pos + 1 || is_ascii_letter(s[end]) ? end : NPOS;
}

struct ClockReading {
  std::size_t end;
  bool has_meridiem;
};

enum class HourMark : unsigned char { Colon, ColonOrPoint };

// One or two digits that no digit precedes, ":", two digits, maybe ":" and
// two digits of seconds, then maybe a gap and a meridiem that no letter or
// digit follows. Without a meridiem, as a 24-hour time or a span of hours and
// minutes, no letter, digit or ":" may follow. With ColonOrPoint, a time may
// also part its hour and minutes with "." ("9.00 AM"), but only before a
// meridiem, since "8.00" alone is hours.
std::optional<ClockReading> read_clock(std::string_view s, std::size_t pos, HourMark marks) {
  if (pos > 0 && is_ascii_digit(s[pos - 1])) return std::nullopt;
  const std::size_t hour_digits = ascii_digit_run(s, pos, 2);
  if (hour_digits == 0 || hour_digits > 2) return std::nullopt;
  const std::size_t colon = pos + hour_digits;
  if (colon >= s.size() || ascii_digit_run(s, colon + 1, 2) != 2) return std::nullopt;
  const bool point = s[colon] == '.' && marks == HourMark::ColonOrPoint;
  if (s[colon] != ':' && !point) return std::nullopt;
  std::size_t time_end = colon + 3;
  if (time_end < s.size() && s[time_end] == ':' && ascii_digit_run(s, time_end + 1, 2) == 2) time_end += 3;
  const std::size_t at = gap_end(s, time_end);
  for (const std::string_view meridiem : MERIDIEMS) {
    if (!starts_with_any_case(s.substr(at), meridiem)) continue;
    const std::size_t end = at + meridiem.size();
    if (!is_letter_or_digit_at(s, end)) return ClockReading{end, true};
  }
  if (point || is_letter_or_digit_at(s, time_end) || (time_end < s.size() && s[time_end] == ':')) {
    return std::nullopt;
  }
  return ClockReading{time_end, false};
}

std::size_t clock_end(std::string_view s, std::size_t pos) {
  const std::optional<ClockReading> clock = read_clock(s, pos, HourMark::ColonOrPoint);
  return clock ? clock->end : NPOS;
}

// Digits, then maybe "." and digits, or "." and digits alone (".50"), or
// hours and minutes without a meridiem ("8:30"). The number must end there,
// so that no time or date is taken for hours; a full stop may close it.
std::size_t hours_end(std::string_view s, std::size_t pos) {
  if (const std::optional<ClockReading> clock = read_clock(s, pos, HourMark::Colon)) {
    return clock->has_meridiem ? NPOS : clock->end;
  }
  const std::size_t whole = ascii_digit_run(s, pos);
  std::size_t end = pos + whole;
  if (end < s.size() && s[end] == '.') {
    const std::size_t fraction = ascii_digit_run(s, end + 1);
    if (whole == 0 && fraction == 0) return NPOS;
    end += 1 + fraction;
  } else if (whole == 0) {
    return NPOS;
  }
  if (end == s.size()) return end;
  const bool point_then_digit = s[end] == '.' && end + 1 < s.size() && is_ascii_digit(s[end + 1]);
  return is_ascii_digit(s[end]) || s[end] == ':' || s[end] == '/' || point_then_digit ? NPOS : end;
}

// Where a piece after a separator may start: past a run of gaps, dashes and
// column marks, or the word "to" between gaps; at least one of them.
std::size_t separator_end(std::string_view s, std::size_t pos) {
  std::size_t at = pos;
  while (true) {
    const std::size_t gap = gap_end(s, at);
    if (const std::size_t dash = dash_at(s, gap)) {
      at = gap + dash;
    } else if (gap < s.size() && COLUMN_MARKS.find(s[gap]) != std::string_view::npos) {
      at = gap + 1;
    } else if (gap > at && starts_with_any_case(s.substr(gap), "to") && whitespace_at(s, gap + 2) != 0) {
      at = gap + 2;
    } else {
      at = gap;
      break;
    }
  }
  return at > pos ? at : NPOS;
}

std::size_t piece_end(Piece piece, std::string_view s, std::size_t pos) {
  switch (piece) {
    case Piece::NameComma:
      return name_comma_end(s, pos);
    case Piece::Clock:
      return clock_end(s, pos);
    case Piece::Hours:
      return hours_end(s, pos);
  }
  return NPOS;
}

// Whether the steps from step on match s from pos, anything after the last.
// Where a step may stand anywhere and the next step may too, the first place
// the piece fits is the only one tried: a later place leaves the next steps
// less room, never more. So every piece is tried at each place once at most
// on the way to a step whose place is fixed, and the test stays linear.
bool matches_from(std::string_view s, std::size_t step, std::size_t pos) {
  if (step == PUNCH_LIKE_FORM.size()) return true;
  const Step& current = PUNCH_LIKE_FORM[step];
  if (current.before == Before::Separator) {
    const std::size_t at = separator_end(s, pos);
    if (at == NPOS || at == s.size()) return false;
    const std::size_t end = piece_end(current.piece, s, at);
    return end != NPOS && matches_from(s, step + 1, end);
  }
  const bool next_is_free = step + 1 == PUNCH_LIKE_FORM.size() || PUNCH_LIKE_FORM[step + 1].before == Before::Anything;
  for (std::size_t at = pos; at < s.size(); ++at) {
    const std::size_t end = piece_end(current.piece, s, at);
    if (end == NPOS) continue;
    if (matches_from(s, step + 1, end)) return true;
    if (next_is_free) return false;
  }
  return false;
}

}  // namespace

std::optional<std::string_view> punch_like_name(std::string_view line) {
  if (!matches_from(line, 0, 0)) return std::nullopt;
  // The first comma that the form takes for the name's is the first that fits.
  std::size_t comma = 0;
  while (name_comma_end(line, comma) == NPOS) ++comma;
  std::size_t end = name_comma_end(line, comma);
  while (end < line.size() && whitespace_at(line, end) == 0) ++end;
  return line.substr(0, end);
}

}  // namespace punchtally
