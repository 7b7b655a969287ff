// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hours/date_time.h"

namespace punchtally {

// Friday 16:00 up to, not including, the following Monday 07:00.
struct WeekendWindow {
  DateTime friday_4pm;
  DateTime monday_7am;
  friend bool operator==(const WeekendWindow&, const WeekendWindow&) = default;
};

// The window that starts on the last Friday on or before the date of dt.
WeekendWindow weekend_window_for(DateTime dt);

// True when seg_start lies inside its own weekend window.
bool is_weekend_segment(DateTime seg_start);

}  // namespace punchtally
