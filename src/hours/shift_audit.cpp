// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/shift_audit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "hours/date_forms.h"
#include "hours/hours_count.h"

namespace punchtally {

namespace {

using std::chrono::days;
using std::chrono::local_days;

// Keeps each step of one employee's count, and counts the same segment hours
// again into weeks with a 40-hour line of their own.
class AuditListener {
 public:
  // Holds a reference to the caller's audit, which must stay in place while the count runs. One
  // listener serves one employee, since the running total, the crossing flag and the weeks carry
  // over from shift to shift.
  AuditListener(EmployeeAudit& audit, local_days first_week_day, AuditDetail detail)
      : audit_(audit), first_week_day_(first_week_day), keep_shifts_(detail == AuditDetail::Shifts) {}

  // A skipped shift leaves the total alone, so before and after are both the total the last
  // counted shift ended with. Its segment count is 0.
  void skipped(const detail::CountedShift& shift) {
    if (!keep_shifts_) return;
    audit_.shifts.push_back(ShiftAudit{shift.row, shift.start, shift.end, detail::span_hours(shift.start, shift.end),
                                       shift.hours, true, running_, running_, audit_.segments.size(), 0});
  }

  // The scale is stored even when no shifts are kept, because the weekly count needs it for parts
  // of a segment. The running total after the shift is provisional here; shift_ends replaces it
  // and sets the segment count.
  void shift_begins(const detail::CountedShift& shift, double clocked, double scale, double running) {
    scale_ = scale;
    if (!keep_shifts_) return;
    audit_.shifts.push_back(ShiftAudit{shift.row, shift.start, shift.end, clocked, shift.hours, false, running, running,
                                       audit_.segments.size(), 0});
  }

  void segment(const ShiftSegment& segment, bool weekend, double hours, detail::ThresholdSplit split, double running) {
    // Comes before the early return, so the weeks are counted under WeeksOnly too.
    count_into_weeks(segment, weekend, hours);
    if (!keep_shifts_) return;
    SegmentAudit step{segment.start, segment.end, weekend, hours, running, split.regular, split.overtime, {}};
    if (!crossed_ && split.overtime > 0.0) {
      crossed_ = true;
      // The regular part comes first in time; the overtime begins after it.
      const double seconds = static_cast<double>((segment.end - segment.start).count()) * (split.regular / hours);
      step.overtime_from = segment.start + std::chrono::seconds(std::llround(seconds));
    }
    audit_.segments.push_back(step);
  }

  void shift_ends(double running) {
    running_ = running;
    if (!keep_shifts_) return;
    ShiftAudit& shift = audit_.shifts.back();
    shift.running_after = running;
    // The shift's segments were appended one after another since shift_begins, so the growth of
    // the list is their number.
    shift.segment_count = audit_.segments.size() - shift.first_segment;
  }

  // Every week from the first with hours to the last, the weeks between too.
  std::vector<WeekAudit> weeks() const {
    std::vector<WeekAudit> weeks;
    if (weeks_.empty()) return weeks;
    for (long week = weeks_.begin()->first; week <= weeks_.rbegin()->first; ++week) {
      const auto found = weeks_.find(week);
      // A week without an entry in the map gets a record with zero hours, so the list has no gaps.
      weeks.push_back(found == weeks_.end() ? WeekAudit{first_day_of(week)} : found->second.audit);
    }
    return weeks;
  }

 private:
  struct WeekCount {
    WeekAudit audit;
    double running = 0.0;
  };

  long week_of(DateTime moment) const {
    const long day = (std::chrono::floor<days>(moment) - first_week_day_).count();
    // Rounds down for days before the first week day too, where plain division would round toward
    // zero: days -1 to -7 give week -1, and -8 gives -(14 / 7) = -2.
    return day >= 0 ? day / 7 : -((-day + 6) / 7);
  }

  local_days first_day_of(long week) const { return first_week_day_ + days(7 * week); }

  // The segment cut again at the midnights that start a week. A part that is
  // the whole segment has the segment's hours, the same double.
  void count_into_weeks(const ShiftSegment& segment, bool weekend, double hours) {
    DateTime from = segment.start;
    while (from < segment.end) {
      const long week = week_of(from);
      const DateTime week_end = first_day_of(week + 1);
      const DateTime to = week_end < segment.end ? week_end : segment.end;
      // A cut part gets its own clock hours times the shift's scale. With weeks starting on
      // Monday, a segment from Sunday 10 PM to Monday 2 AM gives two clock hours to each week.
      const double part = from == segment.start && to == segment.end ? hours : detail::span_hours(from, to) * scale_;
      // Shifts come in order of start, so most parts fall in the week before.
      if (current_ == nullptr || week != current_week_) {
        // try_emplace returns the existing entry when the week was seen before, so its total goes
        // on from where it stood.
        current_ = &weeks_.try_emplace(week, WeekCount{WeekAudit{first_day_of(week)}}).first->second;
        current_week_ = week;
      }
      WeekCount& count = *current_;
      // Split against the week's total before this part is added; adding first would count the
      // part twice toward the threshold.
      const detail::ThresholdSplit split = detail::split_at_threshold(count.running, part);
      count.audit.hours += part;
      (weekend ? count.audit.weekend_ot : count.audit.regular_ot) += split.overtime;
      count.running += part;
      from = to;
    }
  }

  EmployeeAudit& audit_;
  local_days first_week_day_;
  bool keep_shifts_;
  double running_ = 0.0;
  double scale_ = 0.0;
  // Set at the first segment with overtime, so that at most one segment per employee gets
  // overtime_from.
  bool crossed_ = false;
  std::map<long, WeekCount> weeks_;  // its nodes stay where they are
  WeekCount* current_ = nullptr;
  long current_week_ = 0;
};

}  // namespace

PerBucket<double> SegmentAudit::buckets() const {
  PerBucket<double> parts;
  parts[bucket_of(weekend, false)] = regular_part;
  parts[bucket_of(weekend, true)] = overtime_part;
  return parts;
}

Amount WeekAudit::overtime() const { return q2(regular_ot) + q2(weekend_ot); }

Amount EmployeeAudit::per_week_overtime() const {
  Amount sum;
  for (const WeekAudit& week : weeks) sum += week.overtime();
  return sum;
}

// Takes the shifts grouped by employee and lets count_shifts drive a fresh listener for each,
// which fills the shifts, segments and weeks as the count proceeds. The document's figures come
// from the returned sums, not from the weekly count. An exception at any step discards the whole
// local audit.
HoursAudit audit_employee_hours(const std::vector<PunchRow>& rows, const RowShifts& row_shifts,
                                local_days first_week_day, AuditDetail detail) {
  HoursAudit audit;
  const detail::ReadShifts read = detail::read_employee_shifts(rows, row_shifts);
  for (const detail::EmployeeShifts& employee : read.employees) {
    // This reference holds only until the next employee is appended, which may move the vector's
    // elements; the listener that uses it ends with the same pass.
    EmployeeAudit& kept = audit.employees.emplace_back();
    kept.name = std::string(employee.name);
    if (detail == AuditDetail::Shifts) kept.shifts.reserve(employee.shifts.size());
    AuditListener listener(kept, first_week_day, detail);
    const detail::BucketSums sums = detail::count_shifts(employee.name, employee.shifts, listener);
    kept.sums = sums;
    kept.hours = detail::rounded_hours(employee.name, sums);
    kept.weeks = listener.weeks();
  }
  return audit;
}

EmployeeHoursSummary summary_of(const HoursAudit& audit) {
  EmployeeHoursSummary summary;
  for (const EmployeeAudit& employee : audit.employees) summary.emplace(employee.name, employee.hours);
  return summary;
}

std::string per_week_note(const EmployeeAudit& employee) {
  std::vector<std::string> weeks;
  for (const WeekAudit& week : employee.weeks) {
    // Tests the rounded overtime, so a week whose overtime rounds to zero is not named.
    if (week.overtime() > Amount()) weeks.push_back(report_date_text(week.first_day));
  }
  std::string when;
  for (std::size_t i = 0; i < weeks.size(); ++i) {
    // Joins the dates as a sentence does: two give "a and b", three give "a, b and c".
    when += (i == 0 ? "" : i + 1 == weeks.size() ? " and " : ", ") + weeks[i];
  }
  if (!weeks.empty()) when = (weeks.size() == 1 ? " (week of " : " (weeks of ") + when + ")";
  return employee.name + ": " + employee.per_week_overtime().to_string() + " h overtime under a per-week rule" + when +
         ", " + employee.document_overtime().to_string() + " h in this document.";
}

std::vector<std::string> per_week_notes(const HoursAudit& audit) {
  // Pointers into the audit let the notes be sorted without copying employees or reordering the
  // audit itself.
  std::vector<const EmployeeAudit*> differing;
  for (const EmployeeAudit& employee : audit.employees) {
    if (employee.overtime_differs()) differing.push_back(&employee);
  }
  // Code-point order of the names, the document's order.
  std::sort(differing.begin(), differing.end(),
            [](const EmployeeAudit* a, const EmployeeAudit* b) { return a->name < b->name; });
  std::vector<std::string> notes;
  for (const EmployeeAudit* employee : differing) notes.push_back(per_week_note(*employee));
  return notes;
}

}  // namespace punchtally
