// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "hours/amount.h"
#include "hours/hour_bucket.h"
#include "hours/punch_row.h"

namespace punchtally {

// One employee's rounded hour buckets; total is their exact sum.
struct EmployeeHours {
  Amount regular;
  Amount weekend;
  Amount regular_ot;
  Amount weekend_ot;
  Amount total;

  // The field that holds the bucket's hours.
  Amount& in(HourBucket bucket);
  Amount in(HourBucket bucket) const;
  friend bool operator==(const EmployeeHours&, const EmployeeHours&) = default;
};

inline constexpr double OVERTIME_THRESHOLD_HOURS = 40.0;

// The threshold as the messages name it: "40 hours".
std::string overtime_threshold_words();

// Keyed by the exact employee_name text; the order carries no meaning.
using EmployeeHoursSummary = std::unordered_map<std::string, EmployeeHours>;

}  // namespace punchtally
