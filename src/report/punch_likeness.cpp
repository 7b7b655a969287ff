// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/punch_likeness.h"

#include <array>
#include <cstddef>
#include <optional>

#include "text/ascii.h"
#include "text/dash.h"
#include "text/punch_pieces.h"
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

// The marks that part a report's columns when its text is copied or printed
// as a table of text: a bar, a comma, a semicolon, a slash and brackets.
constexpr std::string_view COLUMN_MARKS = "|,;/()[]";

// Where a piece after a separator may start: past a run of gaps, dashes and
// column marks, or the word "to" between gaps; at least one of them.
std::size_t separator_end(std::string_view s, std::size_t pos) {
  std::size_t at = pos;
  while (true) {
    const std::size_t gap = seen_gap_end(s, at);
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
      return name_comma_end(s, pos, PieceForm::Relaxed);
    case Piece::Clock:
      return clock_end(s, pos, PieceForm::Relaxed);
    case Piece::Hours:
      return hours_end(s, pos, PieceForm::Relaxed);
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
  while (name_comma_end(line, comma, PieceForm::Relaxed) == NPOS) ++comma;
  return line.substr(0, name_rest_end(line, name_comma_end(line, comma, PieceForm::Relaxed)));
}

}  // namespace punchtally
