// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/hours_count.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

#include "error/value_error.h"
#include "hours/quoted.h"

namespace punchtally::detail {

namespace {

// Gives the shortest text that reads back as the same double; infinities and NaN also become text,
// which the messages below rely on.
std::string number_text(double v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

// The index counts from 0 and the message from 1, so index 0 is "row 1".
std::string row_label(const PunchRow& row, std::size_t index) {
  return "row " + std::to_string(index + 1) + " (employee " + quoted(row.employee_name) + ", day " + quoted(row.day) +
         ")";
}

// q2 knows only the number, so its error is raised again with the employee and bucket named; it
// stays a ValueError for callers.
Amount bucket_amount(std::string_view name, const char* bucket, double value) {
  try {
    return q2(value);
  } catch (const ValueError& e) {
    throw ValueError("the " + std::string(bucket) + " hours of employee " + quoted(name) +
                     " cannot be written as an amount: " + e.what());
  }
}

}  // namespace

// Works in three passes: find the runs and count each employee's rows, turn the counts into places
// in the one list, then fill and sort each employee's stretch. The names are views into rows, so
// rows must outlive the result.
ReadShifts read_employee_shifts(const std::vector<PunchRow>& rows, const RowShifts& row_shifts) {
  // A report lists an employee's rows together, so a row mostly names the
  // employee of the row before and needs no lookup. The runs of rows of one
  // employee are found once, with the employees and their numbers of rows, so
  // that each employee has its room in the one list before a shift is read.
  struct Run {
    std::size_t first_row;
    std::size_t employee;
  };
  std::vector<Run> runs;
  std::unordered_map<std::string_view, std::size_t> index_of;
  std::vector<std::size_t> first_shift;
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // An employee who comes back after others starts a new run, but try_emplace finds the number
    // given at the first run.
    if (i == 0 || rows[i].employee_name != rows[i - 1].employee_name) {
      const auto [it, added] = index_of.try_emplace(rows[i].employee_name, names.size());
      if (added) {
        names.push_back(rows[i].employee_name);
        first_shift.push_back(0);
      }
      runs.push_back(Run{i, it->second});
    }
    ++first_shift[runs.back().employee];
  }
  std::size_t room = 0;
  // Until here first_shift holds counts; now each becomes the sum of those before it. Counts 3, 1,
  // 2 become starts 0, 3, 4, and room ends at 6.
  for (std::size_t& first : first_shift) room += std::exchange(first, room);

  ReadShifts read;
  read.shifts.resize(rows.size());
  // The copy moves forward as shifts are stored while first_shift keeps the starts; after the loop
  // it marks each employee's end.
  std::vector<std::size_t> next_shift = first_shift;
  for (std::size_t run = 0; run < runs.size(); ++run) {
    const std::size_t end_row = run + 1 < runs.size() ? runs[run + 1].first_row : rows.size();
    // A reference, so that an employee's later run continues where the earlier one stopped.
    std::size_t& next = next_shift[runs[run].employee];
    for (std::size_t i = runs[run].first_row; i < end_row; ++i) {
      const PunchRow& row = rows[i];
      const auto [start, end] = row_shifts.read(i);
      // Checked here, where the row can still be named. Minus infinity would otherwise pass
      // through count_shifts as a skipped shift, since it is not above 0.
      if (!std::isfinite(row.hours)) {
        throw ValueError("the reported hours of " + row_label(row, i) +
                         " are not a finite number: " + number_text(row.hours));
      }
      read.shifts[next++] = CountedShift{start, end, row.hours, i};
    }
  }
  read.employees.reserve(names.size());
  for (std::size_t employee = 0; employee < names.size(); ++employee) {
    const auto begin = read.shifts.begin() + static_cast<std::ptrdiff_t>(first_shift[employee]);
    const auto end = read.shifts.begin() + static_cast<std::ptrdiff_t>(next_shift[employee]);
    // The order decides which hours fall beyond the 40-hour line, so shifts with equal starts must
    // keep their report order.
    std::stable_sort(begin, end, [](const CountedShift& a, const CountedShift& b) { return a.start < b.start; });
    read.employees.push_back(EmployeeShifts{names[employee], std::span<const CountedShift>(begin, end)});
  }
  // Moving the result keeps the list's storage and so the spans valid; a copy's spans would still
  // view the original's list.
  return read;
}

double scale_factor(std::string_view name, const CountedShift& shift, double clocked) {
  // 7.5 reported hours over 8 clocked give 0.9375. A shift of zero length with positive hours
  // divides to infinity and is refused below.
  const double scale = shift.hours / clocked;
  if (!std::isfinite(scale)) {
    throw ValueError("the reported hours of employee " + quoted(name) + " give a scale factor that is not finite: " +
                     number_text(shift.hours) + " hours over " + number_text(clocked) + " clocked hours");
  }
  return scale;
}

EmployeeHours rounded_hours(std::string_view name, const BucketSums& sums) {
  EmployeeHours h;
  for (const HourBucket bucket : HOUR_BUCKETS)
    h.in(bucket) = bucket_amount(name, BUCKET_NAMES[bucket].words, sums[bucket]);
  try {
    // Adding the rounded figures makes the total match what is shown: 10.004 and 10.004 give 10.00
    // + 10.00 = 20.00, while rounding their raw sum would give 20.01. The sum can overflow even
    // when each part fits, hence the try.
    h.total = h.regular + h.weekend + h.regular_ot + h.weekend_ot;
  } catch (const ValueError& err) {
    throw ValueError("the total hours of employee " + quoted(name) + " cannot be written as an amount: " + err.what());
  }
  return h;
}

}  // namespace punchtally::detail
