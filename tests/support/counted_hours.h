// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <vector>

#include "hours/employee_hours.h"
#include "hours/punch_row.h"
#include "hours/row_shifts.h"
#include "hours/shift_audit.h"

namespace punchtally::test_support {

// The figures of rows as the export counts them: one count makes the figures
// and their audit. The weeks' first day changes only the per-week comparison.
inline EmployeeHoursSummary counted_hours(const std::vector<PunchRow>& rows) {
  return summary_of(audit_employee_hours(
      rows, RowShifts(rows), std::chrono::local_days{std::chrono::year{2024} / 3 / 4}, AuditDetail::WeeksOnly));
}

}  // namespace punchtally::test_support
