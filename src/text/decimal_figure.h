// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

#include "text/ascii.h"

namespace punchtally {

// A decimal figure as the report prints hours and money: one or more digits,
// maybe "." and one or more digits ("8", "8.00", "1234.5"). The one reading
// of that form, for the punch-line grammar, the money lines and the amounts.
struct DecimalFigure {
  std::size_t end = std::string_view::npos;  // npos when no figure starts at the position
  std::size_t whole_digits = 0;
  std::size_t fraction_digits = 0;

  constexpr bool read() const { return end != std::string_view::npos; }
};

// The figure at pos; what follows it is the caller's to judge.
inline DecimalFigure read_decimal_figure(std::string_view text, std::size_t pos) {
  DecimalFigure figure;
  figure.whole_digits = ascii_digit_run(text, pos);
  if (figure.whole_digits == 0) return figure;
  const std::size_t whole_end = pos + figure.whole_digits;
  if (whole_end == text.size() || text[whole_end] != '.') {
    figure.end = whole_end;
    return figure;
  }
  figure.fraction_digits = ascii_digit_run(text, whole_end + 1);
  if (figure.fraction_digits != 0) figure.end = whole_end + 1 + figure.fraction_digits;
  return figure;
}

// Whether the whole text is one decimal figure.
inline bool is_decimal_figure(std::string_view text) { return read_decimal_figure(text, 0).end == text.size(); }

}  // namespace punchtally
