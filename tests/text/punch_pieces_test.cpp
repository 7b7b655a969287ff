// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The piece readers, each form on its own: where a piece read at the start of
// a text ends, or that none is read there.

#include "text/punch_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace punchtally {
namespace {

constexpr std::size_t NONE = std::string_view::npos;

enum class Piece { Clock, Day, Hours, NameComma };

struct PieceCase {
  Piece piece;
  std::string text;
  std::size_t printed_end;  // where the printed form ends, or NONE
  std::size_t relaxed_end;
};

std::size_t end_of(Piece piece, std::string_view text, PieceForm form) {
  switch (piece) {
    case Piece::Clock:
      return clock_end(text, 0, form);
    case Piece::Day:
      return read_day(text, 0, form).end;
    case Piece::Hours:
      return hours_end(text, 0, form);
    case Piece::NameComma:
      // A name's comma never starts a line: read it after one letter.
      return name_comma_end(text, 1, form);
  }
  return NONE;
}

const PieceCase CASES[] = {
    // Clock: the printed form takes numbers as printed; the shift reader
    // judges their values.
    {Piece::Clock, "9:05 PM", 7, 7},
    {Piece::Clock, "12:00 AM 5", 8, 8},
    {Piece::Clock, "13:00 PM", 8, 8},
    {Piece::Clock, "9:05\u00a0PM", 8, 8},
    {Piece::Clock, "9:05 pm", NONE, 7},
    {Piece::Clock, "9:05 Pm", NONE, 7},
    {Piece::Clock, "9:05PM", NONE, 6},
    {Piece::Clock, "9:05 p.m.", NONE, 9},
    {Piece::Clock, "9:05p", NONE, 5},
    {Piece::Clock, "9.05 PM", NONE, 7},
    {Piece::Clock, "9:05:30 PM", NONE, 10},
    {Piece::Clock, "9:5 PM", NONE, 6},
    {Piece::Clock, "21:05", NONE, 5},
    {Piece::Clock, "9:05\u200b PM", NONE, 10},
    {Piece::Clock, "9:05 PMs", NONE, 4},  // a word, not a meridiem: a time alone
    {Piece::Clock, "9.05", NONE, NONE},   // hours, not a time
    {Piece::Clock, "9:5", NONE, NONE},
    {Piece::Clock, "123:00 PM", NONE, NONE},
    {Piece::Clock, "9:050 PM", NONE, NONE},
    {Piece::Clock, "9:05x", NONE, NONE},
    {Piece::Clock, "9:", NONE, NONE},
    // Day: the printed form in the report's case and shape; the relaxed one in
    // any case, with a calendar's numbers, maybe a blank before the day.
    {Piece::Day, "Thu 3/7/24", 10, 10},
    {Piece::Day, "Thu\u00a0 03/07/24 9", 14, 14},
    {Piece::Day, "thu 3/7/24", NONE, 10},
    {Piece::Day, "Thu 3/ 7/24", NONE, 11},
    {Piece::Day, "Thu 13/45/24", 12, NONE},
    {Piece::Day, "Thu 3/7/2024", NONE, NONE},
    {Piece::Day, "Thu3/7/24", NONE, NONE},
    {Piece::Day, "Thursday 3/7/24", NONE, NONE},
    // Hours.
    {Piece::Hours, "8.00", 4, 4},
    {Piece::Hours, "8", 1, 1},
    {Piece::Hours, "8.", NONE, 2},
    {Piece::Hours, ".50", NONE, 3},
    {Piece::Hours, "8:30", 1, 4},
    {Piece::Hours, "8.00 *", 4, 4},
    {Piece::Hours, "8.00.", 4, 4},  // a full stop may close the figure
    {Piece::Hours, "8:30 pm", 1, NONE},
    {Piece::Hours, "3/11", 1, NONE},
    {Piece::Hours, "8.5.24", 3, NONE},
    // The name's comma, after "D".
    {Piece::NameComma, "D, Mary", 3, 3},
    {Piece::NameComma, "D,\u00a0 Mary", 5, 5},
    {Piece::NameComma, "D,Mary", NONE, 2},
    {Piece::NameComma, "D,\u200bMary", NONE, 5},
    {Piece::NameComma, "D,1", NONE, NONE},
    {Piece::NameComma, "D, ", 3, NONE},
    {Piece::NameComma, "D. Mary", NONE, NONE},
};

TEST(PunchPieces, EachFormEndsItsPieceWhereItsTableSays) {
  for (const PieceCase& c : CASES) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(end_of(c.piece, c.text, PieceForm::Printed), c.printed_end);
    EXPECT_EQ(end_of(c.piece, c.text, PieceForm::Relaxed), c.relaxed_end);
  }
}

TEST(PunchPieces, AClockReadingTellsItsNumbersAndMeridiem) {
  const ClockReading pm = read_clock("x 09:5 pm", 2);
  EXPECT_EQ(pm.hour, 9u);
  EXPECT_EQ(pm.minute, 5u);
  EXPECT_EQ(pm.meridiem, Meridiem::Pm);
  EXPECT_EQ(pm.spelling, MeridiemSpelling::OtherCase);
  // A digit before the hour makes it no hour.
  EXPECT_FALSE(read_clock("19:05 PM", 1).read());
  EXPECT_EQ(read_clock("12:00 AM", 0).meridiem, Meridiem::Am);
}

TEST(PunchPieces, TheNamesRestIsItsFirstWord) {
  EXPECT_EQ(name_rest_end("Doe, Mary Ann", 5), 9u);
  EXPECT_EQ(name_rest_end("Doe, Mary", 5), 9u);
  // A rest that begins with whitespace takes it as its first character.
  EXPECT_EQ(name_rest_end("Doe,  Cook x", 5), 10u);
}

}  // namespace
}  // namespace punchtally
