// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace punchtally::test_support {

// A page the browser opens without a server: the HTML percent-encoded into a
// data: address.
inline std::string data_url(const std::string& html) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string url = "data:text/html;charset=utf-8,";
  for (const unsigned char c : html) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += HEX[c >> 4];
      url += HEX[c & 0xF];
    }
  }
  return url;
}

}  // namespace punchtally::test_support
