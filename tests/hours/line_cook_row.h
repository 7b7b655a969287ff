// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hours/punch_row.h"

namespace punchtally {

// The employee of the rows a test names no one else for.
inline constexpr const char* WORKER = "Worker, One";

// A line cook's punch row as the report prints it.
inline PunchRow row(const char* day, const char* begin, const char* end, double hours, const char* name = WORKER) {
  PunchRow r;
  r.employee_name = name;
  r.crew_job = "Line Cook";
  r.day = day;
  r.shift_begin = begin;
  r.shift_end = end;
  r.hours = hours;
  return r;
}

}  // namespace punchtally
