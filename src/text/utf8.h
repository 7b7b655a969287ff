// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace punchtally {

// One character of UTF-8 text: its code point and the bytes that encode it.
struct Utf8Character {
  char32_t code_point = 0;
  std::size_t length = 0;
};

// The character whose encoding starts at pos, or none when the bytes there are
// not well-formed UTF-8: a stray continuation byte, a cut sequence, an overlong
// form, an encoded surrogate or a value above U+10FFFF.
std::optional<Utf8Character> utf8_character_at(std::string_view text, std::size_t pos);

// The well-formed character whose encoding ends just before end, or none.
std::optional<Utf8Character> utf8_character_before(std::string_view text, std::size_t end);

// Offset of the first byte at which the text stops being well-formed UTF-8, or
// none when all of it is.
std::optional<std::size_t> first_invalid_utf8(std::string_view text);

// The longest start of the text of at most max_bytes bytes that does not end
// inside a character's encoding.
std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes);

}  // namespace punchtally
