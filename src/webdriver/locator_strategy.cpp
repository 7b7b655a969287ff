// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/locator_strategy.h"

#include <cstdio>

#include "webdriver/errors.h"

namespace punchtally::webdriver {

// Turns a Locator into the JSON body of a find command. Only an id is rewritten, through
// css_string(), which escapes quotes, backslashes and control bytes; the other kinds pass their
// text on unchanged, so its syntax is the caller's concern.
std::string css_string(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) {
      quoted += "\xEF\xBF\xBD";  // U+FFFD, as CSS reads a NUL
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      // The space ends the escape, so that a hex digit after it is not read as part of it: byte
      // 0x1F before "a" gives \1f a.
      std::snprintf(escape, sizeof escape, "\\%x ", static_cast<unsigned>(byte));
      quoted += escape;
    } else {
      if (c == '"' || c == '\\') {
        quoted += '\\';
      }
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

nlohmann::json locator_strategy(const Locator& locator) {
  switch (locator.by) {
    case By::Id:
      return {{"using", "css selector"}, {"value", "[id=" + css_string(locator.value) + "]"}};
    case By::TagName:
      return {{"using", "tag name"}, {"value", locator.value}};
    case By::CssSelector:
      return {{"using", "css selector"}, {"value", locator.value}};
    case By::XPath:
      return {{"using", "xpath"}, {"value", locator.value}};
  }
  // Reached only when by holds a value outside the enumerators.
  throw WebDriverError("invalid argument", "Unknown kind of locator for \"" + locator.value + "\"");
}

}  // namespace punchtally::webdriver
