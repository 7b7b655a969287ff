// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "report/punch_line_grammar.h"

namespace punchtally {

// The line's reading with a day field, none when it has none: the reading
// that match_punch_line prefers, which alone carries a day.
inline std::optional<PunchLineFields> reading_with_day(std::string_view line) {
  std::optional<PunchLineFields> fields = match_punch_line(line);
  if (fields && fields->day.empty()) return std::nullopt;
  return fields;
}

}  // namespace punchtally
