// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/employee_hours.h"

#include <string>
#include <vector>

#include "hours/hours_count.h"

namespace punchtally {

Amount& EmployeeHours::in(HourBucket bucket) {
  switch (bucket) {
    case HourBucket::Regular:
      return regular;
    case HourBucket::Weekend:
      return weekend;
    case HourBucket::RegularOvertime:
      return regular_ot;
    case HourBucket::WeekendOvertime:
      break;
  }
  return weekend_ot;
}

Amount EmployeeHours::in(HourBucket bucket) const { return const_cast<EmployeeHours&>(*this).in(bucket); }

EmployeeHoursSummary summarize_employee_hours(const std::vector<PunchRow>& rows) {
  EmployeeHoursSummary summary;
  detail::NoListener nobody;
  for (const detail::EmployeeShifts& employee : detail::read_employee_shifts(rows)) {
    summary.emplace(std::string(employee.name),
                    detail::rounded_hours(employee.name, detail::count_shifts(employee.name, employee.shifts, nobody)));
  }
  return summary;
}

}  // namespace punchtally
