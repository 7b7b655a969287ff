// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/invisible.h"

#include <array>
#include <optional>

#include "text/utf8.h"

namespace punchtally {

std::size_t invisible_format_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || static_cast<unsigned char>(text[pos]) < 0x80) return 0;
  const std::optional<Utf8Character> character = utf8_character_at(text, pos);
  return character && is_invisible_format(character->code_point) ? character->length : 0;
}

std::string with_invisible_shown(std::string_view text) {
  static constexpr std::array<char, 16> HEX{'0', '1', '2', '3', '4', '5', '6', '7',
                                            '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = invisible_format_at(text, pos);
    if (length == 0) {
      // A visible character of several bytes is copied one byte at a time over several rounds.
      shown += text[pos++];
      continue;
    }
    // The nonzero length shows that a character was decoded here, so the optional holds a value.
    const char32_t c = utf8_character_at(text, pos)->code_point;
    shown += "<U+";
    // Writes four hex digits, highest first, so U+00AD keeps its leading zeros. Four are enough
    // because is_invisible_format accepts nothing above U+FEFF; a larger code point added there
    // would lose its top digits.
    for (int shift = 12; shift >= 0; shift -= 4) shown += HEX[(c >> shift) & 0xfU];
    shown += '>';
    pos += length;
  }
  return shown;
}

}  // namespace punchtally
