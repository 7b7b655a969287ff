// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/csv_field.h"

namespace punchtally {
namespace {

// Writes a CSV field, deciding on quotes and on the formula mark separately, since a text may need
// both: =A,"B" becomes "'=A,""B""".
constexpr std::string_view FORMULA_STARTS = "=+-@";
constexpr std::string_view NEEDS_QUOTES = ",\"\r\n";

}  // namespace

void append_csv_field(std::string& out, std::string_view text) {
  const bool formula_start = !text.empty() && FORMULA_STARTS.find(text.front()) != std::string_view::npos;
  const bool quoted = text.find_first_of(NEEDS_QUOTES) != std::string_view::npos;
  if (quoted) out += '"';
  // Inside the opening quote, the mark is part of the field's value.
  if (formula_start) out += '\'';
  if (!quoted) {
    out += text;
    return;
  }
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace punchtally
