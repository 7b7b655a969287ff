// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/shift_segments.h"

#include "hours/weekend_window.h"

namespace punchtally {

std::vector<ShiftSegment> split_shift_by_boundaries(DateTime start_dt, DateTime end_dt) {
  std::vector<ShiftSegment> segments;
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
    segments.push_back(ShiftSegment{current, next});
    current = next;
  }
  return segments;
}

}  // namespace punchtally
