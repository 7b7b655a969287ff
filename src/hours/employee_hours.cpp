// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/employee_hours.h"

#include <charconv>
#include <string>
#include <vector>

#include "hours/hours_count.h"

namespace punchtally {

namespace {

// The field of either constness that holds the bucket's hours.
template <class Hours>
auto& field_in(Hours& hours, HourBucket bucket) {
  // There is no default case, so a compiler that checks switches over enums can point here when a
  // bucket is added. The last bucket breaks out to the final return, which gives every path a
  // value.
  switch (bucket) {
    case HourBucket::Regular:
      return hours.regular;
    case HourBucket::Weekend:
      return hours.weekend;
    case HourBucket::RegularOvertime:
      return hours.regular_ot;
    case HourBucket::WeekendOvertime:
      break;
  }
  return hours.weekend_ot;
}

}  // namespace

std::string overtime_threshold_words() {
  char text[32];
  // to_chars writes the shortest form, "40", where std::to_string would give "40.000000". It adds
  // no terminating null, so the end comes from written.ptr.
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, OVERTIME_THRESHOLD_HOURS);
  return std::string(text, written.ptr) + " hours";
}

Amount& EmployeeHours::in(HourBucket bucket) { return field_in(*this, bucket); }

Amount EmployeeHours::in(HourBucket bucket) const { return field_in(*this, bucket); }

}  // namespace punchtally
