// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/weekend_window.h"

#include <chrono>

namespace punchtally {

namespace {

constexpr std::chrono::hours FRIDAY_BOUNDARY_HOUR{16};
constexpr std::chrono::hours WEEKEND_LENGTH{2 * 24 + 15};

}  // namespace

WeekendWindow weekend_window_for(DateTime dt) {
  using namespace std::chrono;
  const local_days date = floor<days>(dt);
  const unsigned weekday_number = weekday{date}.iso_encoding() - 1;  // Monday 0 ... Sunday 6
  const unsigned days_back = (weekday_number + 3) % 7;               // (number - 4) mod 7
  const DateTime friday_4pm = DateTime{date - days{days_back}} + FRIDAY_BOUNDARY_HOUR;
  return WeekendWindow{friday_4pm, friday_4pm + WEEKEND_LENGTH};
}

bool is_weekend_segment(DateTime seg_start) {
  const WeekendWindow w = weekend_window_for(seg_start);
  return w.friday_4pm <= seg_start && seg_start < w.monday_7am;
}

}  // namespace punchtally
