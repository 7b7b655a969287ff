#include "report/punch_likeness.h"

#include <array>
#include <cstddef>

#include "text/ascii.h"
#include "text/dash.h"
#include "text/invisible.h"
#include "text/whitespace.h"

namespace punchtally {

namespace {

constexpr std::size_t NPOS = std::string_view::npos;

// The pieces a person looks for in a punch, and what may stand before each.
enum class Piece : unsigned char { NameComma, Clock, Hours };
enum class Before : unsigned char { Anything, Gap, GapOrDash };

struct Step {
  Piece piece;
  Before before;
};

// The form of a punch as people read it. Before the name stands the rest of
// the name or any mark; between the name and the first clock the job and
// the day, however printed; between the times a gap or a dash, as in
// "9:00 AM - 5:00 PM"; after the hours an edit mark, a remark, a unit.
constexpr std::array<Step, 4> PUNCH_LIKE_FORM{{
    {Piece::NameComma, Before::Anything},
    {Piece::Clock, Before::Anything},
    {Piece::Clock, Before::GapOrDash},
    {Piece::Hours, Before::Gap},
}};

// The meridiem as reports and browsers print it, in lower case and compared
// in any case; the dotted forms first, so that "a.m." is taken whole.
constexpr std::array<std::string_view, 4> MERIDIEMS{"a.m.", "p.m.", "am", "pm"};

bool is_ascii_letter(char c) { return lower_ascii(c) >= 'a' && lower_ascii(c) <= 'z'; }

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

// A comma with no whitespace before it, then a gap, or straight away a letter
// as in "Doe,Mary"; ends at the name's rest, which must follow.
std::size_t name_comma_end(std::string_view s, std::size_t pos) {
  if (s[pos] != ',' || pos == 0 || whitespace_before(s, pos) != 0) return NPOS;
  const std::size_t end = gap_end(s, pos + 1);
  if (end == s.size()) return NPOS;
  return end > pos + 1 || is_ascii_letter(s[end]) ? end : NPOS;
}

bool is_letter_or_digit_at(std::string_view s, std::size_t pos) {
  return pos < s.size() && (is_ascii_letter(s[pos]) || is_ascii_digit(s[pos]));
}

// One or two digits that no digit precedes, ":", two digits, then maybe a gap
// and a meridiem that no letter or digit follows. Without a meridiem, as a
// 24-hour time, no letter or digit may follow the minutes.
std::size_t clock_end(std::string_view s, std::size_t pos) {
  if (pos > 0 && is_ascii_digit(s[pos - 1])) return NPOS;
  const std::size_t hour_digits = ascii_digit_run(s, pos, 2);
  if (hour_digits == 0 || hour_digits > 2) return NPOS;
  const std::size_t colon = pos + hour_digits;
  if (colon >= s.size() || s[colon] != ':' || ascii_digit_run(s, colon + 1, 2) != 2) return NPOS;
  const std::size_t minutes_end = colon + 3;
  const std::size_t at = gap_end(s, minutes_end);
  for (const std::string_view meridiem : MERIDIEMS) {
    if (!starts_with_any_case(s.substr(at), meridiem)) continue;
    const std::size_t end = at + meridiem.size();
    if (!is_letter_or_digit_at(s, end)) return end;
  }
  return is_letter_or_digit_at(s, minutes_end) ? NPOS : minutes_end;
}

// Digits, then maybe "." and digits; the number must end there, so that no
// time or date is taken for hours.
std::size_t hours_end(std::string_view s, std::size_t pos) {
  const std::size_t whole = ascii_digit_run(s, pos);
  if (whole == 0) return NPOS;
  std::size_t end = pos + whole;
  if (end < s.size() && s[end] == '.') end += 1 + ascii_digit_run(s, end + 1);
  if (end < s.size() && (is_ascii_digit(s[end]) || s[end] == ':' || s[end] == '/' || s[end] == '.')) return NPOS;
  return end;
}

// Where a piece with a fixed place may start: after a gap, or for GapOrDash
// also after a dash or the word "to", with or without gaps around the dash.
std::size_t separator_end(Before before, std::string_view s, std::size_t pos) {
  const std::size_t at = gap_end(s, pos);
  if (before == Before::GapOrDash) {
    if (const std::size_t dash = dash_at(s, at)) return gap_end(s, at + dash);
    if (at > pos && starts_with_any_case(s.substr(at), "to") && whitespace_at(s, at + 2) != 0) {
      return gap_end(s, at + 2);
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
  if (current.before != Before::Anything) {
    const std::size_t at = separator_end(current.before, s, pos);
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
