// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace punchtally {

// The white space and line breaks of report text, which is UTF-8. Bytes that
// are not well-formed UTF-8 are neither, so text that is not valid UTF-8 still
// has one reading, whichever way it is scanned.

// Tab, line feed, vertical tab, form feed, carriage return, U+001C to U+001F,
// space, U+0085, no-break space, U+1680, U+2000 to U+200A, U+2028, U+2029,
// narrow no-break space (U+202F), U+205F and U+3000.
constexpr bool is_whitespace(char32_t c) {
  return (c >= 0x09 && c <= 0x0d) || (c >= 0x1c && c <= 0x20) || c == 0x85 || c == 0xa0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

// Line feed, vertical tab, form feed, carriage return, U+001C to U+001E,
// U+0085, U+2028 and U+2029.
constexpr bool is_line_break(char32_t c) {
  return (c >= 0x0a && c <= 0x0d) || (c >= 0x1c && c <= 0x1e) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// is_whitespace for an ASCII byte, as one test of a bit: scans over long
// lines ask it once a byte.
constexpr bool is_ascii_whitespace(unsigned char c) {
  constexpr std::uint64_t BITS = 0x3e00u | std::uint64_t{0x1f} << 0x1c;  // 0x09 to 0x0d, 0x1c to 0x20
  return c <= 0x20 && ((BITS >> c) & 1u) != 0;
}
static_assert([] {
  for (unsigned char c = 0; c < 0x80; ++c) {
    if (is_ascii_whitespace(c) != is_whitespace(c)) return false;
  }
  return true;
}());

// The cases of whitespace_at and whitespace_before that need more than the
// one byte next to the position.
std::size_t multibyte_whitespace_at(std::string_view text, std::size_t pos);
std::size_t multibyte_whitespace_before(std::string_view text, std::size_t end);

// Byte length of the whitespace character that starts at pos, or 0. Inline,
// because scans over long lines call it once a byte.
inline std::size_t whitespace_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  const auto c = static_cast<unsigned char>(text[pos]);
  if (c < 0x80) return is_ascii_whitespace(c) ? 1 : 0;
  return multibyte_whitespace_at(text, pos);
}

// Byte length of the whitespace character that ends just before end, or 0.
inline std::size_t whitespace_before(std::string_view text, std::size_t end) {
  if (end == 0 || end > text.size()) return 0;
  const auto c = static_cast<unsigned char>(text[end - 1]);
  if (c < 0x80) return is_ascii_whitespace(c) ? 1 : 0;
  return multibyte_whitespace_before(text, end);
}

// Byte length of the run of whitespace that starts at pos; 0 when none does.
// Inline, because the piece readers ask it after every word.
inline std::size_t whitespace_run_at(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (const std::size_t n = whitespace_at(text, end)) end += n;
  return end - pos;
}

// Byte length of the line break that starts at pos, or 0; a carriage return
// followed by a line feed is one break of two bytes.
std::size_t line_break_at(std::string_view text, std::size_t pos);

// The text without its leading and trailing whitespace.
std::string_view trim_whitespace(std::string_view text);

}  // namespace punchtally
