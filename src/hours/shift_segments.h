// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "hours/date_time.h"

namespace punchtally {

// The span from start up to, not including, end.
struct ShiftSegment {
  DateTime start;
  DateTime end;
  friend bool operator==(const ShiftSegment&, const ShiftSegment&) = default;
};

// Cuts a shift at every weekend boundary strictly inside it; empty when start
// is not before end.
std::vector<ShiftSegment> split_shift_by_boundaries(DateTime start_dt, DateTime end_dt);

}  // namespace punchtally
