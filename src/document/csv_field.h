// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace punchtally {

// Appends one field of RFC 4180 CSV. A field holding a comma, a double quote
// or a line break is quoted. A text that begins with "=", "+", "-" or "@" gets
// a "'" in front, so that a spreadsheet shows it as text instead of running it
// as a formula; numbers written by the program are appended as they are.
void append_csv_field(std::string& out, std::string_view text);

// The end of a CSV line.
inline constexpr std::string_view CSV_LINE_END = "\r\n";

}  // namespace punchtally
