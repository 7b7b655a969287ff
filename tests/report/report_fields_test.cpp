// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "hours/amount.h"
#include "report/report_fields.h"

namespace punchtally {
namespace {

// The figure is the double that reading the text gives, to the bit, and the
// amount the text names exactly, for texts around every edge of the exact
// form: decimals, digits, and the hundredths that a double holds exactly.
TEST(HoursFigure, IsTheValueReadAndTheExactAmount) {
  std::vector<std::string> texts = {"0",
                                    "8",
                                    "8.5",
                                    "8.50",
                                    "7.75",
                                    "0.01",
                                    "0.1",
                                    "39.995",
                                    "2.675",
                                    "1.005",
                                    "00012.30",
                                    "123456789012345",
                                    "1234567890123.45",
                                    "90071992547409.91",
                                    "90071992547409.92",
                                    "90071992547409.93",
                                    "9999999999999.99",
                                    "99999999999999.9",
                                    "1234567890123456",
                                    "1" + std::string(400, '0')};
  std::mt19937_64 random(20260103);
  for (int i = 0; i < 20000; ++i) {
    std::string text = std::to_string(random() % 1000000000000000ULL);
    text.resize(1 + random() % text.size());
    if (random() % 2 == 0) {
      text += '.';
      const auto digits = 1 + random() % 3;
      for (std::uint64_t digit = 0; digit < digits; ++digit) text += static_cast<char>('0' + random() % 10);
    }
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    const HoursFigure figure = read_hours_figure(text);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(figure.value), std::bit_cast<std::uint64_t>(read_decimal(text))) << text;
    EXPECT_EQ(figure.exact, exact_amount(text)) << text;
  }
}

}  // namespace
}  // namespace punchtally
