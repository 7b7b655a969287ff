// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/shared_text.h"

namespace punchtally {

// One punch line of the Employee Punch Report, as the report prints it. Its
// texts repeat from row to row, so each is held once (SharedText), which keeps
// a large report's rows small.
struct PunchRow {
  SharedText employee_name;
  SharedText crew_job;
  SharedText day;          // day text, e.g. "Thu 03/07/24"
  SharedText shift_begin;  // clock text, e.g. "9:05 PM"
  SharedText shift_end;
  double hours = 0.0;  // the hours the report gives for the shift
  double decl_tips = 0.0;
  SharedText note;
};

}  // namespace punchtally
