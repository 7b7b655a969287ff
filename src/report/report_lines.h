// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

#include "text/ascii.h"
#include "text/whitespace.h"

namespace punchtally {

// Calls visit(line, number) for each report line of a page's body text
// (UTF-8): the text is cut at every line break, each piece trimmed of
// whitespace and empty pieces dropped, order kept. number counts from
// first_number at the text's first piece and goes up by one at every break,
// so it is the line's number as an editor shows it. The views point into
// text. Returns the number of the text's last piece, empty or not.
template <typename Visit>
std::size_t for_each_report_line(std::string_view text, Visit&& visit, std::size_t first_number = 1) {
  std::size_t number = first_number;
  std::size_t piece_begin = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t break_length = 0;
    if (pos < text.size()) {
      // Printable ASCII and the blank are by far the most common bytes and
      // never start a break.
      if (const std::size_t plain = plain_ascii_run(text, pos)) {
        pos += plain;
        continue;
      }
      break_length = line_break_at(text, pos);
      if (break_length == 0) {
        ++pos;
        continue;
      }
    }
    const std::string_view piece = trim_whitespace(text.substr(piece_begin, pos - piece_begin));
    if (!piece.empty()) visit(piece, number);
    if (pos == text.size()) break;
    pos += break_length;
    piece_begin = pos;
    ++number;
  }
  return number;
}

}  // namespace punchtally
