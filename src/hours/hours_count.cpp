// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/hours_count.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>

#include "error/value_error.h"
#include "hours/quoted.h"
#include "hours/shift_times.h"

namespace punchtally::detail {

namespace {

std::string number_text(double v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string row_label(const PunchRow& row, std::size_t index) {
  return "row " + std::to_string(index + 1) + " (employee " + quoted(row.employee_name) + ", day " + quoted(row.day) +
         ")";
}

// The bucket as a message names it.
const char* bucket_word(HourBucket bucket) {
  switch (bucket) {
    case HourBucket::Regular:
      return "regular";
    case HourBucket::Weekend:
      return "weekend";
    case HourBucket::RegularOvertime:
      return "regular overtime";
    case HourBucket::WeekendOvertime:
      return "weekend overtime";
  }
  return "";
}

Amount bucket_amount(std::string_view name, const char* bucket, double value) {
  try {
    return q2(value);
  } catch (const ValueError& e) {
    throw ValueError("the " + std::string(bucket) + " hours of employee " + quoted(name) +
                     " cannot be written as an amount: " + e.what());
  }
}

}  // namespace

std::vector<EmployeeShifts> read_employee_shifts(const std::vector<PunchRow>& rows) {
  std::vector<EmployeeShifts> employees;
  std::unordered_map<std::string_view, std::size_t> index_of;
  std::size_t current = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PunchRow& row = rows[i];
    const auto [start, end] = parse_shift_datetimes(row.day, row.shift_begin, row.shift_end);
    if (!std::isfinite(row.hours)) {
      throw ValueError("the reported hours of " + row_label(row, i) +
                       " are not a finite number: " + number_text(row.hours));
    }
    // A report lists an employee's rows together, so a row mostly names the
    // employee of the row before and needs no lookup.
    if (i == 0 || row.employee_name != rows[i - 1].employee_name) {
      const auto [it, added] = index_of.try_emplace(row.employee_name, employees.size());
      if (added) employees.push_back(EmployeeShifts{row.employee_name, {}});
      current = it->second;
    }
    employees[current].shifts.push_back(CountedShift{start, end, row.hours, i});
  }
  for (EmployeeShifts& employee : employees) {
    std::stable_sort(employee.shifts.begin(), employee.shifts.end(),
                     [](const CountedShift& a, const CountedShift& b) { return a.start < b.start; });
  }
  return employees;
}

double scale_factor(std::string_view name, const CountedShift& shift, double clocked) {
  const double scale = shift.hours / clocked;
  if (!std::isfinite(scale)) {
    throw ValueError("the reported hours of employee " + quoted(name) + " give a scale factor that is not finite: " +
                     number_text(shift.hours) + " hours over " + number_text(clocked) + " clocked hours");
  }
  return scale;
}

EmployeeHours rounded_hours(std::string_view name, const BucketSums& sums) {
  EmployeeHours h;
  for (const HourBucket bucket : HOUR_BUCKETS) h.in(bucket) = bucket_amount(name, bucket_word(bucket), sums[bucket]);
  try {
    h.total = h.regular + h.weekend + h.regular_ot + h.weekend_ot;
  } catch (const ValueError& err) {
    throw ValueError("the total hours of employee " + quoted(name) + " cannot be written as an amount: " + err.what());
  }
  return h;
}

}  // namespace punchtally::detail
