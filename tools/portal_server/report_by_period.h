// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "report_text.h"

namespace punchtally::stand_in {

// The report as the portal prints it for a period that starts on `start`, so
// that two periods exported one after the other differ: the punch dates move
// by the whole weeks between the report's first punch and `start` (weekdays
// stay), and one employee's block, picked by that number of weeks, is left
// out. The same start gives the same report.
std::vector<std::string> report_for_period(const std::vector<std::string>& report, const ReportDate& start);

}  // namespace punchtally::stand_in
