// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace punchtally {

// One punch line of the Employee Punch Report, as the report prints it.
struct PunchRow {
  std::string employee_name;
  std::string crew_job;
  std::string day;          // day text, e.g. "Thu 03/07/24"
  std::string shift_begin;  // clock text, e.g. "9:05 PM"
  std::string shift_end;
  double hours = 0.0;  // the hours the report gives for the shift
  double decl_tips = 0.0;
  std::string note;
};

}  // namespace punchtally
