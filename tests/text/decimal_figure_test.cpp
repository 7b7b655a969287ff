// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/decimal_figure.h"

#include <gtest/gtest.h>

#include <string>

namespace punchtally {
namespace {

// Checks the reading of a decimal figure from a given place in a text, through a table of cases
// that one parameterised test runs through. Each case names the start, the expected end and the
// digit counts on both sides of the point. NONE as the end means that no figure is read.
constexpr std::size_t NONE = std::string_view::npos;

struct FigureCase {
  const char* text;
  std::size_t pos;
  std::size_t end;
  std::size_t whole_digits;
  std::size_t fraction_digits;
};

// GoogleTest finds this by argument lookup and prints the case's text in place of its raw bytes.
void PrintTo(const FigureCase& c, std::ostream* out) { *out << '"' << c.text << "\" at " << c.pos; }

class DecimalFigureAt : public ::testing::TestWithParam<FigureCase> {};

TEST_P(DecimalFigureAt, ReadsDigitsAndAFractionAfterAPoint) {
  const FigureCase& c = GetParam();
  const DecimalFigure figure = read_decimal_figure(c.text, c.pos);
  EXPECT_EQ(figure.end, c.end);
  // The digit counts are compared only for a figure that was read, so those in the NONE rows go
  // unchecked.
  if (figure.read()) {
    EXPECT_EQ(figure.whole_digits, c.whole_digits);
    EXPECT_EQ(figure.fraction_digits, c.fraction_digits);
  }
  // The rest of the text is a figure exactly when reading reaches its end: "8.00" ends at 4 of 4,
  // "8.25 *" at 4 of 6. The start may equal the text's length but not exceed it, or substr throws.
  EXPECT_EQ(is_decimal_figure(std::string_view(c.text).substr(c.pos)), c.end == std::string_view(c.text).size());
}

INSTANTIATE_TEST_SUITE_P(Texts, DecimalFigureAt,
                         ::testing::Values(FigureCase{"8", 0, 1, 1, 0}, FigureCase{"8.00", 0, 4, 1, 2},
                                           FigureCase{"1234.5", 0, 6, 4, 1}, FigureCase{"PM 8.25", 3, 7, 1, 2},
                                           FigureCase{"8.25 *", 0, 4, 1, 2}, FigureCase{"12 AM", 0, 2, 2, 0},
                                           FigureCase{"8.5.5", 0, 3, 1, 1},
                                           // A point must have digits on both sides.
                                           FigureCase{"8.", 0, NONE, 1, 0}, FigureCase{"8. ", 0, NONE, 1, 0},
                                           FigureCase{".50", 0, NONE, 0, 0}, FigureCase{"", 0, NONE, 0, 0},
                                           FigureCase{"$8.00", 0, NONE, 0, 0}, FigureCase{"8:30", 0, 1, 1, 0},
                                           FigureCase{"1,234", 0, 1, 1, 0}, FigureCase{"8", 1, NONE, 0, 0}));

}  // namespace
}  // namespace punchtally
