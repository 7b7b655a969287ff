// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "hours/date_time.h"
#include "hours/employee_hours.h"
#include "hours/hour_bucket.h"
#include "hours/punch_row.h"
#include "hours/row_shifts.h"
#include "hours/shift_segments.h"
#include "hours/weekend_window.h"

// The one counting of hours behind the figures, shared by the summary and by
// the shift audit, so that the audit explains the figures instead of
// recomputing them.
namespace punchtally::detail {

struct CountedShift {
  DateTime start;
  DateTime end;
  double hours;     // as the report gives them
  std::size_t row;  // position among the rows given
};

struct EmployeeShifts {
  std::string_view name;
  std::span<const CountedShift> shifts;  // in counting order: by start, ties in report order
};

// Every employee's shifts in one list, so that a report of many rows makes
// one block of them instead of a growing list per employee.
struct ReadShifts {
  std::vector<CountedShift> shifts;       // employee after employee
  std::vector<EmployeeShifts> employees;  // in order of their first row, viewing shifts
};

// Takes every row's shift before anything is counted, so that one unreadable
// row fails the whole summary.
ReadShifts read_employee_shifts(const std::vector<PunchRow>& rows, const RowShifts& row_shifts);

// The unrounded sum of each bucket.
using BucketSums = PerBucket<double>;

// A segment's hours below and beyond the 40-hour line.
struct ThresholdSplit {
  double regular;
  double overtime;
};

inline ThresholdSplit split_at_threshold(double running, double hours) {
  const double regular = running >= OVERTIME_THRESHOLD_HOURS           ? 0.0
                         : running + hours <= OVERTIME_THRESHOLD_HOURS ? hours
                                                                       : OVERTIME_THRESHOLD_HOURS - running;
  const double overtime = running + hours <= OVERTIME_THRESHOLD_HOURS ? 0.0 : hours - regular;
  return {regular, overtime};
}

inline double span_hours(DateTime start, DateTime end) { return static_cast<double>((end - start).count()) / 3600.0; }

// Raises ValueError when the reported hours over the clocked length are not a
// finite number.
double scale_factor(std::string_view name, const CountedShift& shift, double clocked);

// The figures: each sum rounded, the total the exact sum of the rounded four.
EmployeeHours rounded_hours(std::string_view name, const BucketSums& sums);

// Spreads each shift's reported hours over its weekday and weekend segments in
// proportion to clocked time and runs one total through the 40-hour line, in
// the order given. Every sum grows by one addition per segment.
template <class Listener>
BucketSums count_shifts(std::string_view name, std::span<const CountedShift> shifts, Listener& listener) {
  BucketSums sums{};
  double running = 0.0;
  for (const CountedShift& shift : shifts) {
    if (shift.hours <= 0.0) {
      listener.skipped(shift);
      continue;
    }
    const double clocked = span_hours(shift.start, shift.end);
    const double scale = scale_factor(name, shift, clocked);
    listener.shift_begins(shift, clocked, scale, running);
    for_each_shift_segment(shift.start, shift.end, [&](const ShiftSegment& segment) {
      const double hours = span_hours(segment.start, segment.end) * scale;
      const ThresholdSplit split = split_at_threshold(running, hours);
      const bool in_weekend = is_weekend_segment(segment.start);
      sums[bucket_of(in_weekend, false)] += split.regular;
      sums[bucket_of(in_weekend, true)] += split.overtime;
      listener.segment(segment, in_weekend, hours, split, running);
      running += hours;
    });
    listener.shift_ends(running);
  }
  return sums;
}

}  // namespace punchtally::detail
