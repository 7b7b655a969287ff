// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "hours/amount.h"

namespace punchtally {

// Month, "/", day, "/", year: one or two digits, one or two digits, four digits.
// True when the text is such a date and nothing else.
bool is_long_date(std::string_view text);

// Length of the long date at the start of text, or 0 when none begins there;
// what follows the four year digits does not matter.
std::size_t long_date_prefix_length(std::string_view text);

// An optional "$", one or more digits, optionally "." and one or more digits,
// and nothing else.
bool is_money_text(std::string_view text);

// The figure with its thousands separators left out: every comma goes, as
// the report groups digits with them ("1,234.50").
std::string without_thousands_separators(std::string_view text);

// One or more digits, optionally followed by "." and one or more digits, read
// as the nearest double; a value too large for a double reads as infinity.
double read_decimal(std::string_view text);

// The hours figure of a punch line, in read_decimal's form: its exact amount
// when it has one (exact_amount), and its value, the double read_decimal
// gives.
struct HoursFigure {
  std::optional<Amount> exact;
  double value = 0.0;
};

HoursFigure read_hours_figure(std::string_view text);

}  // namespace punchtally
