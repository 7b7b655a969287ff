// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace punchtally {

// Characters of UTF-8 text that a page shows as nothing at all: the soft
// hyphen, U+061C Arabic letter mark, U+180E Mongolian vowel separator, the
// zero-width space, non-joiner and joiner, the direction marks, embeddings,
// overrides and isolates (U+200E, U+200F, U+202A to U+202E, U+2066 to
// U+2069), the word joiner and invisible operators (U+2060 to U+2064), the
// deprecated format characters U+206A to U+206F and U+FEFF, the zero-width
// no-break space or byte order mark.
constexpr bool is_invisible_format(char32_t c) {
  return c == 0xad || c == 0x61c || c == 0x180e || (c >= 0x200b && c <= 0x200f) || (c >= 0x202a && c <= 0x202e) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206f) || c == 0xfeff;
}

// Byte length of the invisible character that starts at pos, or 0. None is
// ASCII, so an ASCII byte answers at once.
std::size_t invisible_format_at(std::string_view text, std::size_t pos);

// The text with each invisible character written out as its code point in
// angle brackets ("<U+200B>"), so that a reader sees what a line holds and a
// direction override cannot turn the rest of it around; all else as it was.
std::string with_invisible_shown(std::string_view text);

}  // namespace punchtally
