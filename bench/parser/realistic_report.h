// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace punchtally {

// The text of an Employee Punch Report of about line_count lines, the way the
// result page reads: header, column headings, and per employee punch lines
// with and without a day field, declared tips, notes and an employee total.
// The same count always gives the same text.
std::string realistic_report(std::size_t line_count);

}  // namespace punchtally
