// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/shift_segments.h"

namespace punchtally {

// Collects the pieces for_each_shift_segment visits into a list in time order, which is empty when
// start is not before end.
std::vector<ShiftSegment> split_shift_by_boundaries(DateTime start_dt, DateTime end_dt) {
  std::vector<ShiftSegment> segments;
  for_each_shift_segment(start_dt, end_dt, [&segments](const ShiftSegment& segment) { segments.push_back(segment); });
  return segments;
}

}  // namespace punchtally
