// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace punchtally::webdriver::keys {

// W3C key codes, typed as part of the text of an Element Send Keys command.
inline constexpr std::string_view CONTROL = "\xEE\x80\x89";   // U+E009
inline constexpr std::string_view TAB = "\xEE\x80\x84";       // U+E004
inline constexpr std::string_view ENTER = "\xEE\x80\x87";     // U+E007
inline constexpr std::string_view DELETE = "\xEE\x80\x97";    // U+E017
inline constexpr std::string_view NULL_KEY = "\xEE\x80\x80";  // U+E000, releases held modifiers

}  // namespace punchtally::webdriver::keys
