#pragma once

// Internal to the hours library: the weekend window rules as inline code,
// so that the summary can walk a shift's segments without building a list.

#include <chrono>

#include "hours/date_time.h"
#include "hours/weekend_window.h"

namespace punchtally::detail {

inline constexpr std::chrono::hours kFridayBoundaryHour{16};
inline constexpr std::chrono::hours kWeekendLength{2 * 24 + 15};

inline WeekendWindow window_of(DateTime dt) {
  using namespace std::chrono;
  const local_days date = floor<days>(dt);
  const unsigned weekday_number = weekday{date}.iso_encoding() - 1;  // Monday 0 ... Sunday 6
  const unsigned days_back = (weekday_number + 3) % 7;               // (number - 4) mod 7
  const DateTime friday_4pm = DateTime{date - days{days_back}} + kFridayBoundaryHour;
  return WeekendWindow{friday_4pm, friday_4pm + kWeekendLength};
}

inline bool inside_own_window(DateTime dt) {
  const WeekendWindow w = window_of(dt);
  return w.friday_4pm <= dt && dt < w.monday_7am;
}

// Calls f(segment_start, segment_end) for each segment of [start, end), in
// time order, cutting at every weekend boundary strictly inside the span.
template <class F>
inline void for_each_segment(DateTime start, DateTime end, F&& f) {
  DateTime current = start;
  while (current < end) {
    const WeekendWindow w = window_of(current);
    DateTime boundary;
    if (current < w.friday_4pm) {
      boundary = w.friday_4pm;
    } else if (current < w.monday_7am) {
      boundary = w.monday_7am;
    } else {
      boundary = w.friday_4pm + std::chrono::days{7};
    }
    const DateTime next = boundary < end ? boundary : end;
    f(current, next);
    current = next;
  }
}

}  // namespace punchtally::detail
