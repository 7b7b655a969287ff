// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/quoted.h"

namespace punchtally::detail {

// Wraps a text in double quotes and escapes it byte by byte, so bytes from 0x80 up, such as those
// of UTF-8 letters, pass through unchanged.
std::string quoted(std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        // The other control bytes become two lower-case hex digits: 0x1b gives \x1b, its high half
        // first.
        if (c < 0x20 || c == 0x7f) {
          out += "\\x";
          out.push_back(HEX[c >> 4]);
          out.push_back(HEX[c & 0xf]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
  return out;
}

}  // namespace punchtally::detail
