// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/weekend_window.h"

#include <chrono>

#include "hours/date_forms.h"

namespace punchtally {

namespace {

// A weekday difference counts forward, 0 to 6 days.
constexpr std::chrono::hours WEEKEND_LENGTH =
    WEEKEND_END_DAY - WEEKEND_START_DAY - WEEKEND_START_HOUR + WEEKEND_END_HOUR;

}  // namespace

std::string weekend_start_words() { return weekday_clock_text(WEEKEND_START_DAY, WEEKEND_START_HOUR); }

std::string weekend_end_words() { return weekday_clock_text(WEEKEND_END_DAY, WEEKEND_END_HOUR); }

WeekendWindow weekend_window_for(DateTime dt) {
  using namespace std::chrono;
  // Rounds down to midnight, also for times before the epoch, where a cast would round up.
  const local_days date = floor<days>(dt);
  // Wednesday minus Friday is 5 days, so a Wednesday goes back 5. On a Friday the difference is 0,
  // so at 10:00 the start is still ahead of dt.
  const DateTime start = DateTime{date - (weekday{date} - WEEKEND_START_DAY)} + WEEKEND_START_HOUR;
  return WeekendWindow{start, start + WEEKEND_LENGTH};
}

bool is_weekend_segment(DateTime seg_start) {
  const WeekendWindow w = weekend_window_for(seg_start);
  // Friday 10:00 fails the first test, Monday 07:00 the second; Monday 06:59 passes both.
  return w.friday_4pm <= seg_start && seg_start < w.monday_7am;
}

}  // namespace punchtally
