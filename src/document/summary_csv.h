// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "document/summary_table.h"

namespace punchtally {

// The summary table as RFC 4180 CSV in UTF-8: the header row, one row per
// employee and the totals row, figures with two decimals, lines ended by
// CR LF. A field holding a comma, a double quote or a line break is quoted.
// A name that begins with "=", "+", "-" or "@" gets a "'" in front, so that
// a spreadsheet shows it as text instead of running it as a formula.
std::string summary_csv(const SummaryTable& table);

// Writes summary_csv at output_path with the document's save: all or nothing,
// the same refusals and the same messages.
void save_summary_csv(const SummaryTable& table, const std::string& output_path);

}  // namespace punchtally
