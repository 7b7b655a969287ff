// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/xml_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "text/utf8.h"

namespace punchtally {
namespace {

bool is_xml_char(std::uint32_t code_point) {
  if (code_point < 0x20) return code_point == 0x09 || code_point == 0x0A || code_point == 0x0D;
  if (code_point < 0xD800) return true;
  if (code_point < 0xE000) return false;
  if (code_point < 0x10000) return code_point != 0xFFFE && code_point != 0xFFFF;
  return code_point <= 0x10FFFF;
}

}  // namespace

std::string xml_safe_text(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::optional<Utf8Character> character = utf8_character_at(text, i);
    // A byte that starts no well-formed character goes alone, so a valid
    // character right after a broken one survives.
    if (!character) {
      ++i;
      continue;
    }
    if (is_xml_char(character->code_point)) safe.append(text.substr(i, character->length));
    i += character->length;
  }
  return safe;
}

}  // namespace punchtally
