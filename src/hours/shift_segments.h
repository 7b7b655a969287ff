// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

#include "hours/date_time.h"
#include "hours/weekend_window.h"

namespace punchtally {

// The span from start up to, not including, end.
struct ShiftSegment {
  DateTime start;
  DateTime end;
  friend bool operator==(const ShiftSegment&, const ShiftSegment&) = default;
};

// Calls visit(segment) for each piece of a shift cut at every weekend
// boundary strictly inside it, in order; never when start is not before end.
// The count asks it for every shift, and makes no list of the pieces.
template <class Visit>
void for_each_shift_segment(DateTime start_dt, DateTime end_dt, Visit&& visit) {
  DateTime current = start_dt;
  while (current < end_dt) {
    const WeekendWindow w = weekend_window_for(current);
    DateTime boundary;
    if (current < w.friday_4pm) {
      boundary = w.friday_4pm;
    } else if (current < w.monday_7am) {
      boundary = w.monday_7am;
    } else {
      boundary = w.friday_4pm + std::chrono::days{7};
    }
    const DateTime next = boundary < end_dt ? boundary : end_dt;
    visit(ShiftSegment{current, next});
    current = next;
  }
}

}  // namespace punchtally
