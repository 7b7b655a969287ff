// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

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

// One or more digits, optionally followed by "." and one or more digits, read
// as the nearest double; a value too large for a double reads as infinity.
double read_decimal(std::string_view text);

}  // namespace punchtally
