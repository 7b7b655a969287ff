// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/dash.h"

#include <optional>

#include "text/utf8.h"

namespace punchtally {

std::size_t dash_at(std::string_view text, std::size_t pos) {
  const std::optional<Utf8Character> character = utf8_character_at(text, pos);
  return character && is_dash(character->code_point) ? character->length : 0;
}

}  // namespace punchtally
