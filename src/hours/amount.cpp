// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/amount.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "error/value_error.h"
#include "text/ascii.h"
#include "text/decimal_figure.h"

namespace punchtally {

namespace {

constexpr std::uint64_t MAX_HUNDREDTHS = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

std::string shortest_text(double value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

[[noreturn]] void throw_out_of_range(double value) {
  throw ValueError("amount out of range: " + shortest_text(value) +
                   " does not fit a two-decimal amount (at most 92233720368547758.07)");
}

}  // namespace

std::string Amount::to_string() const {
  // Magnitude as unsigned, so that the most negative count is handled too.
  const bool negative = hundredths_ < 0;
  std::uint64_t mag =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(hundredths_) : static_cast<std::uint64_t>(hundredths_);
  char buf[32];
  char* p = buf + sizeof buf;
  const auto frac = static_cast<unsigned>(mag % 100);
  std::uint64_t whole = mag / 100;
  *--p = ascii_digit(frac % 10);
  *--p = ascii_digit(frac / 10);
  *--p = '.';
  do {
    *--p = ascii_digit(static_cast<unsigned>(whole % 10));
    whole /= 10;
  } while (whole != 0);
  if (negative) *--p = '-';
  return std::string(p, buf + sizeof buf);
}

Amount& Amount::operator+=(Amount other) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(hundredths_, other.hundredths_, &sum)) {
    throw ValueError("amount sum out of range: " + to_string() + " + " + other.to_string() +
                     " does not fit a two-decimal amount");
  }
  hundredths_ = sum;
  return *this;
}

std::optional<Amount> exact_amount(std::string_view text) {
  // Fifteen significant digits always survive the way through a double, and
  // their hundredths fit the count.
  constexpr std::size_t MOST_DIGITS = 15;
  const DecimalFigure figure = read_decimal_figure(text, 0);
  const std::size_t fraction = figure.fraction_digits;
  if (figure.end != text.size() || fraction > 2 || figure.whole_digits + fraction > MOST_DIGITS) return std::nullopt;
  std::int64_t hundredths = 0;
  for (const char c : text) {
    if (c != '.') hundredths = hundredths * 10 + ascii_digit_value(c);
  }
  for (std::size_t scale = fraction; scale < 2; ++scale) hundredths *= 10;
  return Amount::from_hundredths(hundredths);
}

Amount q2(double value) {
  if (!std::isfinite(value)) {
    throw ValueError("amount of a value that is not finite: " + shortest_text(value));
  }
  // The shortest decimal text that reads back as the same double, in the form
  // d[.ddd]e±XX, e.g. "2.675e+00": digits D (n of them), exponent E.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const char* p = buf;
  const char* const end = res.ptr;
  bool negative = false;
  if (p != end && *p == '-') {
    negative = true;
    ++p;
  }
  char digits[32];
  int n = 0;
  for (; p != end && *p != 'e'; ++p) {
    if (*p == '.') continue;
    if (n < static_cast<int>(sizeof digits)) digits[n++] = *p;
  }
  int exponent = 0;
  if (p != end) {
    ++p;  // 'e'
    bool exp_negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
      exp_negative = *p == '-';
      ++p;
    }
    for (; p != end; ++p) exponent = exponent * 10 + static_cast<int>(ascii_digit_value(*p));
    if (exp_negative) exponent = -exponent;
  }
  // value * 100 = D * 10^k.
  const int k = exponent + 2 - (n - 1);
  std::uint64_t mag = 0;
  if (k >= 0) {
    for (int i = 0; i < n; ++i) {
      if (__builtin_mul_overflow(mag, std::uint64_t{10}, &mag) ||
          __builtin_add_overflow(mag, std::uint64_t{ascii_digit_value(digits[i])}, &mag)) {
        throw_out_of_range(value);
      }
    }
    for (int i = 0; i < k; ++i) {
      if (mag == 0) break;
      if (__builtin_mul_overflow(mag, std::uint64_t{10}, &mag)) throw_out_of_range(value);
    }
  } else {
    const int keep = n + k;  // digits that stay left of the rounding point
    for (int i = 0; i < keep; ++i) mag = mag * 10 + std::uint64_t{ascii_digit_value(digits[i])};
    // Half away from zero: the first dropped digit decides (the remaining
    // digits are exact, so 5 followed by anything rounds the magnitude up).
    if (keep >= 0 && keep < n && ascii_digit_value(digits[keep]) >= 5) ++mag;
  }
  if (mag > MAX_HUNDREDTHS) throw_out_of_range(value);
  const auto h = static_cast<std::int64_t>(mag);
  return Amount::from_hundredths(negative ? -h : h);
}

}  // namespace punchtally
