// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace punchtally::webdriver::keys {

// W3C key codes, typed as part of the text of an Element Send Keys command.
inline constexpr std::string_view CONTROL = "\xEE\x80\x89";   // U+E009
inline constexpr std::string_view TAB = "\xEE\x80\x84";       // U+E004
inline constexpr std::string_view ENTER = "\xEE\x80\x87";     // U+E007
inline constexpr std::string_view DELETE = "\xEE\x80\x97";    // U+E017
inline constexpr std::string_view NULL_KEY = "\xEE\x80\x80";  // U+E000, releases held modifiers

// The keys that put text in place of a field's text: Control+A, Delete and
// the text, one typing command's worth. The null key releases Control, so the
// text that follows is never taken as shortcuts.
inline std::string replacing_text(std::string_view text) {
  std::string typed(CONTROL);
  typed += 'a';
  typed += NULL_KEY;
  typed += DELETE;
  typed += text;
  return typed;
}

}  // namespace punchtally::webdriver::keys
