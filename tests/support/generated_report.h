// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace punchtally::test_support {

// An Employee Punch Report in the sample week's layout with exactly
// `punch_lines` punch lines: a store line, the column headings, and for each
// employee up to seven shifts of 8.50 hours on 3/4/24 to 3/10/24 followed by
// the employee's total. Names are made of letters only and differ for every
// employee. The same count always gives the same text.
std::string generated_punch_report(std::size_t punch_lines);

// The hours each generated shift lasts.
inline constexpr double GENERATED_SHIFT_HOURS = 8.5;

}  // namespace punchtally::test_support
