// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace punchtally {

// The dashes that stand between two times in printed text, which is UTF-8:
// hyphen-minus, U+2010 to U+2015 (hyphen, non-breaking hyphen, figure dash,
// en dash, em dash, horizontal bar) and U+2212 minus sign.
constexpr bool is_dash(char32_t c) { return c == '-' || (c >= 0x2010 && c <= 0x2015) || c == 0x2212; }

// Byte length of the dash that starts at pos, or 0.
std::size_t dash_at(std::string_view text, std::size_t pos);

}  // namespace punchtally
