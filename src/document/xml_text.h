// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace punchtally {

// The text with every character that an XML 1.0 document cannot hold left
// out: control characters other than tab, line feed and carriage return,
// U+FFFE and U+FFFF, and bytes that are not well-formed UTF-8 (including
// encoded surrogates and overlong forms). Names come from a web page and must
// never make a document that a word processor refuses, nor stop a payroll.
std::string xml_safe_text(std::string_view text);

}  // namespace punchtally
