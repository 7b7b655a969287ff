// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/utf8.h"

#include <cstdint>
#include <cstring>

namespace punchtally {

namespace {

constexpr unsigned char byte_at(std::string_view text, std::size_t pos) {
  return static_cast<unsigned char>(text[pos]);
}

constexpr bool is_continuation(unsigned char c) { return (c & 0xc0) == 0x80; }

}  // namespace

std::optional<Utf8Character> utf8_character_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return std::nullopt;
  const unsigned char lead = byte_at(text, pos);
  if (lead < 0x80) return Utf8Character{lead, 1};
  // The ranges of the byte after the lead are narrowed where a wider range
  // would allow an overlong form, a surrogate or a value above U+10FFFF.
  std::size_t length = 0;
  char32_t code_point = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code_point = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code_point = lead & 0x0fu;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code_point = lead & 0x07u;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return std::nullopt;
  }
  if (text.size() - pos < length) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = byte_at(text, pos + k);
    if (k == 1 ? (next < low || next > high) : !is_continuation(next)) return std::nullopt;
    code_point = (code_point << 6) | (next & 0x3fu);
  }
  return Utf8Character{code_point, length};
}

std::optional<Utf8Character> utf8_character_before(std::string_view text, std::size_t end) {
  if (end == 0 || end > text.size()) return std::nullopt;
  std::size_t start = end - 1;
  while (start > 0 && end - start < 4 && is_continuation(byte_at(text, start))) --start;
  const std::optional<Utf8Character> character = utf8_character_at(text, start);
  if (!character || start + character->length != end) return std::nullopt;
  return character;
}

std::optional<std::size_t> first_invalid_utf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Report text is mostly ASCII: pass eight such bytes at a time.
    while (text.size() - pos >= 8) {
      std::uint64_t block = 0;
      std::memcpy(&block, text.data() + pos, 8);
      if ((block & 0x8080808080808080u) != 0) break;
      pos += 8;
    }
    if (pos == text.size()) break;
    const std::optional<Utf8Character> character = utf8_character_at(text, pos);
    if (!character) return pos;
    pos += character->length;
  }
  return std::nullopt;
}

std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  std::size_t end = max_bytes;
  // A character's encoding is at most four bytes: step back over at most
  // three continuation bytes to the start of the one that is cut.
  for (std::size_t back = 0; back < 3 && end > 0 && is_continuation(byte_at(text, end)); ++back) --end;
  return text.substr(0, end);
}

}  // namespace punchtally
