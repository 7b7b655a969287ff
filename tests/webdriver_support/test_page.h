// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace testing_support {

// A data: address that holds the HTML page itself.
inline std::string data_page(std::string_view html) {
  std::string url = "data:text/html;charset=utf-8,";
  for (const char c : html) {
    // Plain char may be signed; unsigned keeps bytes above 7F at two hex digits.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')) {
      url += c;
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", byte);
      url += escape;
    }
  }
  return url;
}

}  // namespace testing_support
