// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

#include "text/ascii.h"

namespace punchtally {

// Phrases of the Employee Punch Report that the parser and the result-page
// watch look for, in lower case; a report line matches them with letters A to
// Z in any case.

// The report header, followed by the report's first date.
constexpr std::string_view REPORT_HEADER_PHRASE = "employee punch report for";
// The page title of the report's criteria and result pages, as the portal
// writes it, and in lower case for a search in any case.
constexpr std::string_view REPORT_TITLE = "Employee Punch Report";
constexpr std::string_view REPORT_TITLE_PHRASE = "employee punch report";
static_assert(REPORT_TITLE.size() == REPORT_TITLE_PHRASE.size() && [] {
  for (std::size_t i = 0; i < REPORT_TITLE.size(); ++i) {
    if (lower_ascii(REPORT_TITLE[i]) != REPORT_TITLE_PHRASE[i]) return false;
  }
  return true;
}());
// The line that closes one employee's punches.
constexpr std::string_view EMPLOYEE_TOTAL_PHRASE = "employee total";
// The report's own notes.
constexpr std::string_view NOTE_PREFIX = "note:";
// The column headings, with and without a day column.
constexpr std::string_view HEADINGS_WITH_DAY = "employee job day shift begin shift end hours";
constexpr std::string_view HEADINGS_WITHOUT_DAY = "employee job shift begin shift end hours";
// Remarks the report prints under a punch line.
constexpr std::string_view AUTO_CLOCKED_OUT_PHRASE = "auto-clocked out";
constexpr std::string_view LONG_SHIFT_PHRASE = "unusually long shift";
constexpr std::string_view PLEASE_VERIFY_PHRASE = "please verify";

}  // namespace punchtally
