// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>

#include "hours/date_time.h"

namespace punchtally {

// The weekend's edges: from Friday 16:00 up to, not including, the following
// Monday 07:00. Every text that names them is made from these.
inline constexpr std::chrono::weekday WEEKEND_START_DAY = std::chrono::Friday;
inline constexpr std::chrono::hours WEEKEND_START_HOUR{16};
inline constexpr std::chrono::weekday WEEKEND_END_DAY = std::chrono::Monday;
inline constexpr std::chrono::hours WEEKEND_END_HOUR{7};

// The edges as the window and the document word them: "Friday 4:00 PM" and
// "Monday 7:00 AM".
std::string weekend_start_words();
std::string weekend_end_words();

struct WeekendWindow {
  DateTime friday_4pm;
  DateTime monday_7am;
  friend bool operator==(const WeekendWindow&, const WeekendWindow&) = default;
};

// The window that starts on the last start day on or before the date of dt.
WeekendWindow weekend_window_for(DateTime dt);

// True when seg_start lies inside its own weekend window.
bool is_weekend_segment(DateTime seg_start);

}  // namespace punchtally
