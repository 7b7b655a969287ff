// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The test's own UTF-8 encoder, written from the encoding's table, so that the
// text rules are checked against text they did not make.

#include <string>
#include <vector>

namespace punchtally::testing {

inline std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
  return out;
}

// The whitespace of report text, as the report format lists it.
inline bool listed_whitespace(char32_t c) {
  static constexpr char32_t LIST[] = {0x09,   0x0a,   0x0b,   0x0c,   0x0d,   0x1c,   0x1d,   0x1e,   0x1f,   0x20,
                                      0x85,   0xa0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006,
                                      0x2007, 0x2008, 0x2009, 0x200a, 0x2028, 0x2029, 0x202f, 0x205f, 0x3000};
  for (const char32_t listed : LIST) {
    if (c == listed) return true;
  }
  return false;
}

// The line breaks of report text, as the report format lists them.
inline bool listed_line_break(char32_t c) {
  static constexpr char32_t LIST[] = {0x0a, 0x0b, 0x0c, 0x0d, 0x1c, 0x1d, 0x1e, 0x85, 0x2028, 0x2029};
  for (const char32_t listed : LIST) {
    if (c == listed) return true;
  }
  return false;
}

}  // namespace punchtally::testing

namespace punchtally::testing {

// Every listed whitespace character.
inline std::vector<char32_t> listed_whitespace_characters() {
  std::vector<char32_t> all;
  for (char32_t c = 0; c <= 0x3000; ++c) {
    if (listed_whitespace(c)) all.push_back(c);
  }
  return all;
}

// A name for a character in test names: U0020.
inline std::string character_name(char32_t c) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string name = "U";
  for (int shift = 12; shift >= 0; shift -= 4) name += HEX[(c >> shift) & 0xf];
  return name;
}

}  // namespace punchtally::testing
