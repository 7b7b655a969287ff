// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/whitespace.h"

#include <optional>

#include "text/utf8.h"

namespace punchtally {

// Decodes the character beside a position and gives its byte length when it is of the wanted
// class, else 0, so malformed UTF-8 counts as neither white space nor a line break. Trimming adds
// up such lengths from both ends of the text.
std::size_t multibyte_whitespace_at(std::string_view text, std::size_t pos) {
  const std::optional<Utf8Character> character = utf8_character_at(text, pos);
  return character && is_whitespace(character->code_point) ? character->length : 0;
}

std::size_t multibyte_whitespace_before(std::string_view text, std::size_t end) {
  const std::optional<Utf8Character> character = utf8_character_before(text, end);
  return character && is_whitespace(character->code_point) ? character->length : 0;
}

std::size_t line_break_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  if (text[pos] == '\r') return (pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
  const std::optional<Utf8Character> character = utf8_character_at(text, pos);
  return character && is_line_break(character->code_point) ? character->length : 0;
}

std::string_view trim_whitespace(std::string_view text) {
  std::size_t begin = 0;
  while (const std::size_t n = whitespace_at(text, begin)) begin += n;
  std::size_t end = text.size();
  // Stopping at begin keeps the two scans from crossing: in a text of white space alone, begin has
  // already reached the end, and the result is an empty view.
  while (end > begin) {
    const std::size_t n = whitespace_before(text, end);
    if (n == 0) break;
    end -= n;
  }
  return text.substr(begin, end - begin);
}

}  // namespace punchtally
