// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "error/value_error.h"
#include "hours/amount.h"
#include "hours/case_name.h"

namespace punchtally {
namespace {

// Checks how amounts with two decimals are made from doubles, from whole hundredths and from
// decimal text, and how they print, add up and refuse what does not fit. The helper writes a
// double with std::to_chars, in the fewest digits that read back as the same value. The tests name
// cases and explain failures with that text, and the rounding expected of q2 follows it as well.
// to_chars writes no terminator, so the string is built up to the end pointer it returns.
std::string shortest(double v) {
  char buf[64];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

struct RoundCase {
  double value;
  const char* text;
};

class Q2Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Q2Rounding, WorksFromTheShortestTextHalfAwayFromZero) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(q2(c.value).to_string(), c.text) << "value " << shortest(c.value);
}

// The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
// 2.67; taken from the text it is a tie and gives 2.68. Ties leave zero on both sides, hence
// -2.68. Digits are not rounded in stages: 0.0049999 gives 0.00, where passing through 0.005 would
// give 0.01.
INSTANTIATE_TEST_SUITE_P(
    Doubles, Q2Rounding,
    ::testing::Values(RoundCase{2.675, "2.68"}, RoundCase{1.005, "1.01"}, RoundCase{0.125, "0.13"},
                      RoundCase{0.135, "0.14"}, RoundCase{39.995, "40.00"}, RoundCase{7.4999, "7.50"},
                      RoundCase{0.00001, "0.00"}, RoundCase{5.0, "5.00"}, RoundCase{0.0, "0.00"},
                      RoundCase{0.005, "0.01"}, RoundCase{0.0049999, "0.00"}, RoundCase{1e-300, "0.00"},
                      RoundCase{123.25, "123.25"}, RoundCase{2.7857142857142856, "2.79"},
                      RoundCase{3.7142857142857144, "3.71"}, RoundCase{-2.675, "-2.68"},
                      RoundCase{1e15, "1000000000000000.00"}, RoundCase{9.22337203685477e16, "92233720368547700.00"}),
    [](const ::testing::TestParamInfo<RoundCase>& tested) { return case_name(shortest(tested.param.value)); });

TEST(Q2, DoubleJustBelowTwoPointSixSevenFiveRoundsDown) {
  // The next double towards zero. Its shortest text starts with 2.674, so it is no tie and rounds
  // down, although it is only one step away from the 2.675 that rounds up.
  const double below = std::nextafter(2.675, 0.0);
  ASSERT_EQ(shortest(below), "2.6749999999999994");
  EXPECT_EQ(q2(below).to_string(), "2.67");
}

TEST(Q2, ExactSumsAreReturnedUnchanged) {
  // As doubles, 1.1 + 2.2 is not exactly 3.3; in whole hundredths, 110 + 220 is 330.
  const Amount sum = Amount::from_hundredths(110) + Amount::from_hundredths(220);
  EXPECT_EQ(q2(sum), Amount::from_hundredths(330));
  EXPECT_EQ(q2(sum).to_string(), "3.30");
  EXPECT_EQ((q2(0.13) + q2(0.13)).to_string(), "0.26");
}

TEST(AmountText, HasExactlyTwoFractionalDigits) {
  EXPECT_EQ(Amount{}.to_string(), "0.00");
  EXPECT_EQ(Amount::from_hundredths(750).to_string(), "7.50");
  EXPECT_EQ(Amount::from_hundredths(12325).to_string(), "123.25");
  // Integer division of -5 by 100 gives 0, which has no sign, so the minus needs care of its own.
  EXPECT_EQ(Amount::from_hundredths(-5).to_string(), "-0.05");
  EXPECT_EQ(Amount::from_hundredths(std::numeric_limits<std::int64_t>::max()).to_string(), "92233720368547758.07");
}

struct RefusedCase {
  const char* name;
  double value;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class Q2Refuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Q2Refuses, WhatItCannotHold) { EXPECT_THROW(q2(GetParam().value), ValueError) << shortest(GetParam().value); }

// The largest amount is 92233720368547758.07, which 1e17 already exceeds. Infinity and NaN have no
// decimal value that could be rounded.
INSTANTIATE_TEST_SUITE_P(Doubles, Q2Refuses,
                         ::testing::Values(RefusedCase{"Huge", 1e300}, RefusedCase{"TenToTheSeventeen", 1e17},
                                           RefusedCase{"MinusTenToTheSeventeen", -1e17},
                                           RefusedCase{"JustPastTheLargestAmount", 9.223372036854776e16},
                                           RefusedCase{"Infinity", std::numeric_limits<double>::infinity()},
                                           RefusedCase{"MinusInfinity", -std::numeric_limits<double>::infinity()},
                                           RefusedCase{"NotANumber", std::numeric_limits<double>::quiet_NaN()}),
                         [](const ::testing::TestParamInfo<RefusedCase>& tested) {
                           return std::string(tested.param.name);
                         });

TEST(Q2, RefusalQuotesTheValue) {
  try {
    q2(1e300);
    FAIL() << "1e300 gave an amount";
  } catch (const ValueError& e) {
    // The message has the form that std::to_chars gives, with a plus sign in the exponent.
    EXPECT_NE(std::string(e.what()).find("1e+300"), std::string::npos) << e.what();
  }
}

TEST(AmountSum, OverflowRaisesInsteadOfWrapping) {
  const Amount max = Amount::from_hundredths(std::numeric_limits<std::int64_t>::max());
  EXPECT_THROW(max + Amount::from_hundredths(1), ValueError);
  // One below the largest value plus one lands exactly on it, so the limit itself can still be
  // reached.
  Amount a = Amount::from_hundredths(std::numeric_limits<std::int64_t>::max() - 1);
  a += Amount::from_hundredths(1);
  EXPECT_EQ(a, max);
}

// A decimal text names its amount exactly, and agrees with q2 of the text's
// double wherever it names one.
TEST(ExactAmount, ReadsTwoDecimalsAtMostAndAgreesWithQ2) {
  // The second value is in hundredths, so "24.60" stands for 2460. The longest text has 15
  // significant digits, a length that a double still carries without loss, which the comparison
  // with q2 relies on.
  const std::pair<const char*, std::int64_t> read[] = {
      {"0", 0},    {"8", 800},      {"8.5", 850},     {"8.50", 850},
      {"0.01", 1}, {"24.60", 2460}, {"1000", 100000}, {"9999999999999.99", 999999999999999},
  };
  for (const auto& [text, hundredths] : read) {
    ASSERT_EQ(exact_amount(text), Amount::from_hundredths(hundredths)) << text;
    EXPECT_EQ(q2(std::stod(text)), Amount::from_hundredths(hundredths)) << text;
  }
  // Signs, blanks, exponents, a decimal comma and a point without digits on both sides are all
  // refused. So is 8.004, which is not rounded to 8.00.
  for (const char* text : {"", ".", "8.", ".5", "8.004", "8,50", "-8", "+8", "8.5 ", " 8", "1e3", "9999999999999.999",
                           "99999999999999.99", "12345678901234567890"}) {
    EXPECT_EQ(exact_amount(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace punchtally
