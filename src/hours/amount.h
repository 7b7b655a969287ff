// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace punchtally {

// An exact decimal number with two fractional digits, held as a count of
// hundredths so that sums are exact. Arithmetic that would overflow raises a
// ValueError instead of wrapping.
class Amount {
 public:
  constexpr Amount() = default;
  static constexpr Amount from_hundredths(std::int64_t hundredths) { return Amount(hundredths); }

  constexpr std::int64_t hundredths() const { return hundredths_; }

  // Fixed-point text with exactly two fractional digits: "0.00", "7.50", "123.25".
  std::string to_string() const;

  Amount& operator+=(Amount other);
  friend Amount operator+(Amount a, Amount b) { return a += b; }
  friend constexpr auto operator<=>(Amount, Amount) = default;

 private:
  constexpr explicit Amount(std::int64_t hundredths) : hundredths_(hundredths) {}
  std::int64_t hundredths_ = 0;
};

// Rounds to two fractional digits, half away from zero, working from the
// double's shortest round-trip decimal text (2.675 gives 2.68). A value that is
// not finite or whose hundredths do not fit raises a ValueError.
Amount q2(double value);

// The amount that a decimal text names: one or more digits, optionally "."
// and one or two digits, fifteen digits at most, so that it is also what q2
// gives for the text's nearest double. None for any other text.
std::optional<Amount> exact_amount(std::string_view text);

// An amount, or a sum of amounts, is already exact: returned unchanged.
constexpr Amount q2(Amount value) { return value; }

}  // namespace punchtally
