// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "hours/amount.h"
#include "hours/date_time.h"
#include "hours/employee_hours.h"
#include "hours/hour_bucket.h"
#include "hours/punch_row.h"
#include "hours/row_shifts.h"

namespace punchtally {

// One segment of a counted shift: its share of the reported hours and where
// that share went.
struct SegmentAudit {
  DateTime start;
  DateTime end;
  bool weekend = false;
  double hours = 0.0;           // the segment's share of the shift's reported hours
  double running_before = 0.0;  // the employee's running total before this segment
  double regular_part = 0.0;    // counted within the 40-hour line
  double overtime_part = 0.0;   // counted beyond it
  // The moment the running total passed 40 hours, on the one segment where
  // it did (its start, when the total stood at exactly 40 before it).
  std::optional<DateTime> overtime_from;

  double running_after() const { return running_before + hours; }
  // The segment's hours in each bucket.
  PerBucket<double> buckets() const;
};

// One row of the report as the count took it.
struct ShiftAudit {
  std::size_t row = 0;  // position among the rows given, report order
  DateTime start;
  DateTime end;
  double clocked_hours = 0.0;
  double reported_hours = 0.0;
  bool skipped = false;  // 0 or fewer reported hours: counted nowhere
  double running_before = 0.0;
  double running_after = 0.0;
  std::size_t first_segment = 0;  // into EmployeeAudit::segments
  std::size_t segment_count = 0;
};

// One 7-day week counted from the range's first day, and the overtime that a
// 40-hour line restarted each week would give. A shift that runs into the
// next week counts there from the midnight that starts it.
struct WeekAudit {
  std::chrono::local_days first_day;
  double hours = 0.0;
  double regular_ot = 0.0;  // unrounded, weekday and weekend hours beyond 40 in the week
  double weekend_ot = 0.0;
  // Rounded as the document rounds overtime: each kind apart, then added.
  Amount overtime() const;
};

struct EmployeeAudit {
  std::string name;
  EmployeeHours hours;       // the figures, as every output shows them
  PerBucket<double> sums{};  // the unrounded sums they are rounded from
  // Empty under AuditDetail::WeeksOnly.
  std::vector<ShiftAudit> shifts;  // in counting order: by start, ties in report order
  std::vector<SegmentAudit> segments;
  std::vector<WeekAudit> weeks;  // every week from the first worked to the last

  Amount document_overtime() const { return hours.regular_ot + hours.weekend_ot; }
  Amount per_week_overtime() const;
  bool overtime_differs() const { return per_week_overtime() != document_overtime(); }
};

// The count behind the figures, employee by employee in order of first row.
struct HoursAudit {
  std::vector<EmployeeAudit> employees;
};

// How much of the count an audit keeps: the figures and the weeks always;
// every shift and segment too, or none of them, for a caller that needs only
// the figures and the per-week comparison.
enum class AuditDetail : unsigned char { Shifts, WeeksOnly };

// Counts the rows, whose shifts row_shifts holds: spreads each row's reported
// hours over its weekday and weekend segments and applies the 40-hour
// threshold to one running total per employee, in order of shift start;
// keeps the count's steps, together with the weeks counted from
// first_week_day. Any unreadable row raises ValueError and no audit is
// returned; so do reported hours that are not finite and figures too large
// for an amount.
HoursAudit audit_employee_hours(const std::vector<PunchRow>& rows, const RowShifts& row_shifts,
                                std::chrono::local_days first_week_day, AuditDetail detail = AuditDetail::Shifts);

// The figures of the audit: each employee's hours.
EmployeeHoursSummary summary_of(const HoursAudit& audit);

// The sentence for an employee whose overtime under a per-week rule differs
// from the document's: "Smith, James: 6.50 h overtime under a per-week rule
// (week of 03-04-2024), 0.00 h in this document."
std::string per_week_note(const EmployeeAudit& employee);

// The note of every employee whose overtime differs, in the document's order.
std::vector<std::string> per_week_notes(const HoursAudit& audit);

}  // namespace punchtally
