// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shift audit against rows worked out by hand from the calendar of March
// 2024 (Friday 1, Monday 4, Wednesday 6, Friday 8, Sunday 10, Monday 11,
// Wednesday 13): each shift, its weekday and weekend segments, the running
// total, where it passed 40 hours, the buckets, and each 7-day week from the
// range's first day (Monday 4, or Wednesday 6) beside the whole range.
#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <string>
#include <vector>

#include "hours/case_name.h"
#include "hours/date_forms.h"
#include "hours/employee_hours.h"
#include "hours/report_date.h"
#include "hours/shift_audit.h"
#include "line_cook_row.h"
#include "support/counted_hours.h"

namespace punchtally {
namespace {

// Turns each audit into plain text and compares the whole text with one written by hand, so a
// wrong step shows up as a differing line. The path runs from punch rows through RowShifts and
// audit_employee_hours to rendered(), which follows the index range in each shift to its segments.
// The same rows also go through counted_hours, which ties the audit's figures to those of the
// summary. Two further tests cover the audit without its steps and the notes for several
// employees. MONDAY_4 is the first day of the range unless a case sets another.
constexpr std::chrono::local_days MONDAY_4{std::chrono::year{2024} / 3 / 4};

// to_chars without a precision writes the shortest text that reads back as the same double: 8
// stays "8", and 19.5 / 7 becomes 2.7857142857142856. The expected texts rely on this, since
// std::to_string would print six decimals for each.
std::string number(double value) {
  // The shortest form of a double takes at most 24 characters, so the buffer has room to spare.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  // to_chars writes no terminating null, so the length has to come from the returned end pointer.
  return std::string(buf, res.ptr);
}

// A moment as the audit's CSV writes it.
std::string date_time_text(DateTime moment) {
  std::string text;
  append_date_time_text(text, moment);
  return text;
}

// The audit as lines a person can check against the calendar; rows are
// numbered from 1 in the order given.
std::string rendered(const EmployeeAudit& audit) {
  // Builds the text in a fixed order: each shift with its segments, then the five figures, the
  // weeks and the verdict on the per-week rule. A change to any wording or spacing here has to be
  // made in every expected text as well.
  std::string text;
  for (const ShiftAudit& shift : audit.shifts) {
    // The member row is the zero-based place in the given rows, while the shifts come in order of
    // their start. A Friday row given first but counted after Monday to Thursday is therefore
    // printed last, still as row 1.
    text += "row " + std::to_string(shift.row + 1) + ": " + date_time_text(shift.start) + " to " +
            date_time_text(shift.end) + ", clocked " + number(shift.clocked_hours) + ", reported " +
            number(shift.reported_hours) + (shift.skipped ? ", skipped" : "") + ", running " +
            number(shift.running_before) + " to " + number(shift.running_after) + "\n";
    // The segments of all the employee's shifts lie in one list, and each shift names its stretch
    // by first index and count. A skipped shift has no segments, so only its own line is printed.
    for (std::size_t i = 0; i < shift.segment_count; ++i) {
      // Uses at() so that an index range reaching past the list throws and fails the test instead
      // of reading beyond the end.
      const SegmentAudit& segment = audit.segments.at(shift.first_segment + i);
      // The difference of two moments counts seconds, so dividing by 60 gives minutes: two hours
      // are 7200 seconds and print as 120 min.
      text += std::string("  ") + (segment.weekend ? "weekend " : "weekday ") + date_time_text(segment.start) + " to " +
              date_time_text(segment.end) + " (" + std::to_string((segment.end - segment.start).count() / 60) +
              " min): " + number(segment.hours) + " h, running " + number(segment.running_before) + " to " +
              number(segment.running_after()) + ", buckets";
      // Prints the four amounts in the order regular, weekend, regular overtime, weekend overtime.
      // In a segment that crosses 40 hours two of them are filled, as in 0 3 0 4.
      for (const double amount : segment.buckets()) text += " " + number(amount);
      // Set only on the segment where overtime begins. A later segment that is overtime throughout
      // has no such moment, as the Monday 11 shift of the two-week case shows.
      if (segment.overtime_from) text += ", overtime from " + date_time_text(*segment.overtime_from);
      text += "\n";
    }
  }
  const EmployeeHours& h = audit.hours;
  // These are the amounts rounded to hundredths, whereas the shift and segment lines above show
  // the unrounded doubles.
  text += "figures " + h.regular.to_string() + " " + h.weekend.to_string() + " " + h.regular_ot.to_string() + " " +
          h.weekend_ot.to_string() + " " + h.total.to_string() + "\n";
  // The hours of a week print as an unrounded double, its overtime as a rounded amount.
  for (const WeekAudit& week : audit.weeks) {
    text += "week " + report_date_text(week.first_day) + ": " + number(week.hours) + " h, overtime " +
            week.overtime().to_string() + "\n";
  }
  // The note appears only when the overtime counted week by week is not the overtime of the whole
  // range.
  text += audit.overtime_differs() ? per_week_note(audit) : "per-week rule: the same overtime";
  return text;
}

// One employee's rows with the complete text that rendered() must give. first_day comes last and
// has a default, so a case that counts from Monday 4 can leave it out.
struct AuditCase {
  const char* name;
  std::vector<PunchRow> rows;
  std::string expected;
  std::chrono::local_days first_day = MONDAY_4;  // the range's start date
};

// The order of the cases matters: the weeks-only test takes one by its position, so a new case
// belongs at the end, or that index has to change with it.
std::vector<AuditCase> audit_cases() {
  // How the crossing is found: Monday to Thursday give 36 hours, Friday 3:00 to 4:00 PM makes 37,
  // and the weekend segment reaches 40 three hours after 4:00 PM, hence overtime from 19:00 and 4
  // hours of it. How weeks are cut: a shift from 22:00 to 06:00 gives 2 hours to the week ending
  // at midnight and 6 to the next, even though its segment is not split there. After 40 hours in
  // the first week, that makes 42 and 6, so 2 hours of overtime by week against 8 over the range.
  return {
      {"AcrossFriday4pm",
       {row("Fri 03/08/24", "2:00 PM", "10:00 PM", 8)},
       "row 1: 2024-03-08 14:00 to 2024-03-08 22:00, clocked 8, reported 8, running 0 to 8\n"
       "  weekday 2024-03-08 14:00 to 2024-03-08 16:00 (120 min): 2 h, running 0 to 2, buckets 2 0 0 0\n"
       "  weekend 2024-03-08 16:00 to 2024-03-08 22:00 (360 min): 6 h, running 2 to 8, buckets 0 6 0 0\n"
       "figures 2.00 6.00 0.00 0.00 8.00\n"
       "week 03-04-2024: 8 h, overtime 0.00\n"
       "per-week rule: the same overtime"},
      {"AcrossMonday7am",
       {row("Mon 03/04/24", "5:00 AM", "1:00 PM", 8)},
       "row 1: 2024-03-04 05:00 to 2024-03-04 13:00, clocked 8, reported 8, running 0 to 8\n"
       "  weekend 2024-03-04 05:00 to 2024-03-04 07:00 (120 min): 2 h, running 0 to 2, buckets 0 2 0 0\n"
       "  weekday 2024-03-04 07:00 to 2024-03-04 13:00 (360 min): 6 h, running 2 to 8, buckets 6 0 0 0\n"
       "figures 6.00 2.00 0.00 0.00 8.00\n"
       "week 03-04-2024: 8 h, overtime 0.00\n"
       "per-week rule: the same overtime"},
      {"OvernightMidweek",
       {row("Wed 03/06/24", "10:00 PM", "6:00 AM", 8)},
       "row 1: 2024-03-06 22:00 to 2024-03-07 06:00, clocked 8, reported 8, running 0 to 8\n"
       "  weekday 2024-03-06 22:00 to 2024-03-07 06:00 (480 min): 8 h, running 0 to 8, buckets 8 0 0 0\n"
       "figures 8.00 0.00 0.00 0.00 8.00\n"
       "week 03-04-2024: 8 h, overtime 0.00\n"
       "per-week rule: the same overtime"},
      {"TheShiftThatPasses40Hours",
       // Friday first in the report; counted after Monday to Thursday.
       {row("Fri 03/08/24", "3:00 PM", "11:00 PM", 8), row("Mon 03/04/24", "8:00 AM", "5:00 PM", 9),
        row("Tue 03/05/24", "8:00 AM", "5:00 PM", 9), row("Wed 03/06/24", "8:00 AM", "5:00 PM", 9),
        row("Thu 03/07/24", "8:00 AM", "5:00 PM", 9)},
       "row 2: 2024-03-04 08:00 to 2024-03-04 17:00, clocked 9, reported 9, running 0 to 9\n"
       "  weekday 2024-03-04 08:00 to 2024-03-04 17:00 (540 min): 9 h, running 0 to 9, buckets 9 0 0 0\n"
       "row 3: 2024-03-05 08:00 to 2024-03-05 17:00, clocked 9, reported 9, running 9 to 18\n"
       "  weekday 2024-03-05 08:00 to 2024-03-05 17:00 (540 min): 9 h, running 9 to 18, buckets 9 0 0 0\n"
       "row 4: 2024-03-06 08:00 to 2024-03-06 17:00, clocked 9, reported 9, running 18 to 27\n"
       "  weekday 2024-03-06 08:00 to 2024-03-06 17:00 (540 min): 9 h, running 18 to 27, buckets 9 0 0 0\n"
       "row 5: 2024-03-07 08:00 to 2024-03-07 17:00, clocked 9, reported 9, running 27 to 36\n"
       "  weekday 2024-03-07 08:00 to 2024-03-07 17:00 (540 min): 9 h, running 27 to 36, buckets 9 0 0 0\n"
       "row 1: 2024-03-08 15:00 to 2024-03-08 23:00, clocked 8, reported 8, running 36 to 44\n"
       "  weekday 2024-03-08 15:00 to 2024-03-08 16:00 (60 min): 1 h, running 36 to 37, buckets 1 0 0 0\n"
       "  weekend 2024-03-08 16:00 to 2024-03-08 23:00 (420 min): 7 h, running 37 to 44, buckets 0 3 0 4, "
       "overtime from 2024-03-08 19:00\n"
       "figures 37.00 3.00 0.00 4.00 44.00\n"
       "week 03-04-2024: 44 h, overtime 4.00\n"
       "per-week rule: the same overtime"},
      {"ReportedHoursUnlikeTheClockedLength",
       // 6.5 hours over 7 clocked: 3 weekday hours give 19.5 / 7, 4 weekend
       // hours 26 / 7.
       {row("Fri 03/08/24", "1:00 PM", "8:00 PM", 6.5)},
       "row 1: 2024-03-08 13:00 to 2024-03-08 20:00, clocked 7, reported 6.5, running 0 to 6.5\n"
       "  weekday 2024-03-08 13:00 to 2024-03-08 16:00 (180 min): 2.7857142857142856 h, running 0 to "
       "2.7857142857142856, buckets 2.7857142857142856 0 0 0\n"
       "  weekend 2024-03-08 16:00 to 2024-03-08 20:00 (240 min): 3.7142857142857144 h, running 2.7857142857142856 "
       "to 6.5, buckets 0 3.7142857142857144 0 0\n"
       "figures 2.79 3.71 0.00 0.00 6.50\n"
       "week 03-04-2024: 6.5 h, overtime 0.00\n"
       "per-week rule: the same overtime"},
      {"ZeroHourRowListedAsSkipped",
       {row("Sat 03/09/24", "9:00 AM", "9:00 AM", 0), row("Sat 03/09/24", "9:00 AM", "5:00 PM", 8)},
       "row 1: 2024-03-09 09:00 to 2024-03-10 09:00, clocked 24, reported 0, skipped, running 0 to 0\n"
       "row 2: 2024-03-09 09:00 to 2024-03-09 17:00, clocked 8, reported 8, running 0 to 8\n"
       "  weekend 2024-03-09 09:00 to 2024-03-09 17:00 (480 min): 8 h, running 0 to 8, buckets 0 8 0 0\n"
       "figures 0.00 8.00 0.00 0.00 8.00\n"
       "week 03-04-2024: 8 h, overtime 0.00\n"
       "per-week rule: the same overtime"},
      {"TwoWeeksWherePerWeekOvertimeDiffers",
       // 46.5 hours in the first week, 8 in the second: 6.5 beyond 40 in one
       // week, 14.5 beyond 40 over the range.
       {row("Mon 03/04/24", "8:00 AM", "6:00 PM", 10), row("Tue 03/05/24", "8:00 AM", "6:00 PM", 10),
        row("Wed 03/06/24", "8:00 AM", "6:00 PM", 10), row("Thu 03/07/24", "8:00 AM", "6:00 PM", 10),
        row("Fri 03/08/24", "8:00 AM", "2:30 PM", 6.5), row("Mon 03/11/24", "8:00 AM", "4:00 PM", 8)},
       "row 1: 2024-03-04 08:00 to 2024-03-04 18:00, clocked 10, reported 10, running 0 to 10\n"
       "  weekday 2024-03-04 08:00 to 2024-03-04 18:00 (600 min): 10 h, running 0 to 10, buckets 10 0 0 0\n"
       "row 2: 2024-03-05 08:00 to 2024-03-05 18:00, clocked 10, reported 10, running 10 to 20\n"
       "  weekday 2024-03-05 08:00 to 2024-03-05 18:00 (600 min): 10 h, running 10 to 20, buckets 10 0 0 0\n"
       "row 3: 2024-03-06 08:00 to 2024-03-06 18:00, clocked 10, reported 10, running 20 to 30\n"
       "  weekday 2024-03-06 08:00 to 2024-03-06 18:00 (600 min): 10 h, running 20 to 30, buckets 10 0 0 0\n"
       "row 4: 2024-03-07 08:00 to 2024-03-07 18:00, clocked 10, reported 10, running 30 to 40\n"
       "  weekday 2024-03-07 08:00 to 2024-03-07 18:00 (600 min): 10 h, running 30 to 40, buckets 10 0 0 0\n"
       "row 5: 2024-03-08 08:00 to 2024-03-08 14:30, clocked 6.5, reported 6.5, running 40 to 46.5\n"
       "  weekday 2024-03-08 08:00 to 2024-03-08 14:30 (390 min): 6.5 h, running 40 to 46.5, buckets 0 0 6.5 0, "
       "overtime from 2024-03-08 08:00\n"
       "row 6: 2024-03-11 08:00 to 2024-03-11 16:00, clocked 8, reported 8, running 46.5 to 54.5\n"
       "  weekday 2024-03-11 08:00 to 2024-03-11 16:00 (480 min): 8 h, running 46.5 to 54.5, buckets 0 0 8 0\n"
       "figures 40.00 0.00 14.50 0.00 54.50\n"
       "week 03-04-2024: 46.5 h, overtime 6.50\n"
       "week 03-11-2024: 8 h, overtime 0.00\n"
       "Worker, One: 6.50 h overtime under a per-week rule (week of 03-04-2024), 14.50 h in this document."},
      {"TwoWeeksWherePerWeekOvertimeIsTheSame",
       // Sunday night counts 2 hours in the first week and 6 from the
       // midnight that starts the second; 37 hours in all.
       {row("Tue 03/05/24", "8:00 AM", "6:00 PM", 10), row("Wed 03/06/24", "8:00 AM", "6:00 PM", 10),
        row("Sun 03/10/24", "10:00 PM", "6:00 AM", 8), row("Tue 03/12/24", "8:00 AM", "5:00 PM", 9)},
       "row 1: 2024-03-05 08:00 to 2024-03-05 18:00, clocked 10, reported 10, running 0 to 10\n"
       "  weekday 2024-03-05 08:00 to 2024-03-05 18:00 (600 min): 10 h, running 0 to 10, buckets 10 0 0 0\n"
       "row 2: 2024-03-06 08:00 to 2024-03-06 18:00, clocked 10, reported 10, running 10 to 20\n"
       "  weekday 2024-03-06 08:00 to 2024-03-06 18:00 (600 min): 10 h, running 10 to 20, buckets 10 0 0 0\n"
       "row 3: 2024-03-10 22:00 to 2024-03-11 06:00, clocked 8, reported 8, running 20 to 28\n"
       "  weekend 2024-03-10 22:00 to 2024-03-11 06:00 (480 min): 8 h, running 20 to 28, buckets 0 8 0 0\n"
       "row 4: 2024-03-12 08:00 to 2024-03-12 17:00, clocked 9, reported 9, running 28 to 37\n"
       "  weekday 2024-03-12 08:00 to 2024-03-12 17:00 (540 min): 9 h, running 28 to 37, buckets 9 0 0 0\n"
       "figures 29.00 8.00 0.00 0.00 37.00\n"
       "week 03-04-2024: 22 h, overtime 0.00\n"
       "week 03-11-2024: 15 h, overtime 0.00\n"
       "per-week rule: the same overtime"},
      {"ShiftIntoTheNextWeekCountsThereFromMidnight",
       // 40 hours by Sunday evening; of Sunday night's 8 hours, 2 are the
       // first week's overtime and 6 open the second week.
       {row("Mon 03/04/24", "8:00 AM", "6:00 PM", 10), row("Tue 03/05/24", "8:00 AM", "6:00 PM", 10),
        row("Wed 03/06/24", "8:00 AM", "6:00 PM", 10), row("Thu 03/07/24", "8:00 AM", "6:00 PM", 10),
        row("Sun 03/10/24", "10:00 PM", "6:00 AM", 8)},
       "row 1: 2024-03-04 08:00 to 2024-03-04 18:00, clocked 10, reported 10, running 0 to 10\n"
       "  weekday 2024-03-04 08:00 to 2024-03-04 18:00 (600 min): 10 h, running 0 to 10, buckets 10 0 0 0\n"
       "row 2: 2024-03-05 08:00 to 2024-03-05 18:00, clocked 10, reported 10, running 10 to 20\n"
       "  weekday 2024-03-05 08:00 to 2024-03-05 18:00 (600 min): 10 h, running 10 to 20, buckets 10 0 0 0\n"
       "row 3: 2024-03-06 08:00 to 2024-03-06 18:00, clocked 10, reported 10, running 20 to 30\n"
       "  weekday 2024-03-06 08:00 to 2024-03-06 18:00 (600 min): 10 h, running 20 to 30, buckets 10 0 0 0\n"
       "row 4: 2024-03-07 08:00 to 2024-03-07 18:00, clocked 10, reported 10, running 30 to 40\n"
       "  weekday 2024-03-07 08:00 to 2024-03-07 18:00 (600 min): 10 h, running 30 to 40, buckets 10 0 0 0\n"
       "row 5: 2024-03-10 22:00 to 2024-03-11 06:00, clocked 8, reported 8, running 40 to 48\n"
       "  weekend 2024-03-10 22:00 to 2024-03-11 06:00 (480 min): 8 h, running 40 to 48, buckets 0 0 0 8, "
       "overtime from 2024-03-10 22:00\n"
       "figures 40.00 0.00 0.00 8.00 48.00\n"
       "week 03-04-2024: 42 h, overtime 2.00\n"
       "week 03-11-2024: 6 h, overtime 0.00\n"
       "Worker, One: 2.00 h overtime under a per-week rule (week of 03-04-2024), 8.00 h in this document."},
      {"WeeksCountFromAStartDateThatIsNoMonday",
       // A range from Wednesday 6: its weeks start on Wednesdays, so Tuesday
       // night gives 2 hours to the first week, which reaches 42, and 6 from
       // the midnight that starts Wednesday 13. Weeks from Monday 4 would
       // hold 20 and 28 hours and no overtime.
       {row("Wed 03/06/24", "8:00 AM", "6:00 PM", 10), row("Thu 03/07/24", "8:00 AM", "6:00 PM", 10),
        row("Mon 03/11/24", "8:00 AM", "6:00 PM", 10), row("Tue 03/12/24", "8:00 AM", "6:00 PM", 10),
        row("Tue 03/12/24", "10:00 PM", "6:00 AM", 8)},
       "row 1: 2024-03-06 08:00 to 2024-03-06 18:00, clocked 10, reported 10, running 0 to 10\n"
       "  weekday 2024-03-06 08:00 to 2024-03-06 18:00 (600 min): 10 h, running 0 to 10, buckets 10 0 0 0\n"
       "row 2: 2024-03-07 08:00 to 2024-03-07 18:00, clocked 10, reported 10, running 10 to 20\n"
       "  weekday 2024-03-07 08:00 to 2024-03-07 18:00 (600 min): 10 h, running 10 to 20, buckets 10 0 0 0\n"
       "row 3: 2024-03-11 08:00 to 2024-03-11 18:00, clocked 10, reported 10, running 20 to 30\n"
       "  weekday 2024-03-11 08:00 to 2024-03-11 18:00 (600 min): 10 h, running 20 to 30, buckets 10 0 0 0\n"
       "row 4: 2024-03-12 08:00 to 2024-03-12 18:00, clocked 10, reported 10, running 30 to 40\n"
       "  weekday 2024-03-12 08:00 to 2024-03-12 18:00 (600 min): 10 h, running 30 to 40, buckets 10 0 0 0\n"
       "row 5: 2024-03-12 22:00 to 2024-03-13 06:00, clocked 8, reported 8, running 40 to 48\n"
       "  weekday 2024-03-12 22:00 to 2024-03-13 06:00 (480 min): 8 h, running 40 to 48, buckets 0 0 8 0, "
       "overtime from 2024-03-12 22:00\n"
       "figures 40.00 0.00 8.00 0.00 48.00\n"
       "week 03-06-2024: 42 h, overtime 2.00\n"
       "week 03-13-2024: 6 h, overtime 0.00\n"
       "Worker, One: 2.00 h overtime under a per-week rule (week of 03-06-2024), 8.00 h in this document.",
       MONDAY_4 + std::chrono::days{2}},
  };
}

class ShiftAuditCase : public ::testing::TestWithParam<AuditCase> {};

TEST_P(ShiftAuditCase, ExplainsTheFiguresStepByStep) {
  const AuditCase& c = GetParam();
  // The rows are given twice, plain and as the shifts read from them, and both must have the same
  // order because a shift is looked up by the index of its row.
  const HoursAudit audit = audit_employee_hours(c.rows, RowShifts(c.rows), c.first_day);
  // Stops before employees[0] is used below, which would be undefined for an empty list.
  ASSERT_EQ(audit.employees.size(), 1u);
  // One comparison of the whole text, so a failure shows the steps around the first difference and
  // not just a wrong number.
  EXPECT_EQ(rendered(audit.employees[0]), c.expected);
  // The figures are the summary's, to the hundredth.
  EXPECT_EQ(audit.employees[0].hours, test_support::counted_hours(c.rows).at(WORKER));
}

// The parameter's name goes through case_name to become the last part of the test name.
INSTANTIATE_TEST_SUITE_P(Calendar, ShiftAuditCase, ::testing::ValuesIn(audit_cases()),
                         [](const ::testing::TestParamInfo<AuditCase>& param) { return case_name(param.param.name); });

// Runs the same rows with and without the detail. Leaving the steps out may empty the shifts and
// segments, but must not alter the figures or the weeks.
TEST(ShiftAudit, WeeksOnlyKeepsTheFiguresAndWeeksWithoutTheSteps) {
  const std::vector<AuditCase> cases = audit_cases();
  // Position 6 is TwoWeeksWherePerWeekOvertimeDiffers, which gives the note something to say: 6.5
  // hours by week against 14.5 over the range. The reference points into cases, which therefore
  // has to stay alive as long as rows is used.
  const std::vector<PunchRow>& rows = cases.at(6).rows;
  const HoursAudit full = audit_employee_hours(rows, RowShifts(rows), MONDAY_4);
  const HoursAudit weeks = audit_employee_hours(rows, RowShifts(rows), MONDAY_4, AuditDetail::WeeksOnly);
  ASSERT_EQ(weeks.employees.size(), 1u);
  const EmployeeAudit& kept = weeks.employees[0];
  // Both lists must be empty together, because a shift that was kept would point at segments that
  // are gone.
  EXPECT_TRUE(kept.shifts.empty());
  EXPECT_TRUE(kept.segments.empty());
  EXPECT_EQ(kept.hours, full.employees[0].hours);
  // Comparing the notes also covers the weeks, since the text names the weeks with overtime and
  // their sum beside the overtime of the range.
  EXPECT_EQ(per_week_note(kept), per_week_note(full.employees[0]));
}

// Checks the order of the notes, the wording for more than one week, and that an employee without
// a difference gets no note.
TEST(ShiftAudit, NotesEveryDifferenceInTheDocumentsOrderAndNamesEachWeek) {
  // Two employees of two weeks each, over 40 in both weeks; one under 40.
  std::vector<PunchRow> rows;
  // The names are deliberately not in alphabetical order: Young is given before Abbot, but the
  // expected list has Abbot first.
  for (const char* name : {"Young, Zoe", "Abbot, Al", "Short, Sam"}) {
    // Wrapped in a std::string because comparing two const char* with != would compare addresses
    // and not the text.
    const bool long_weeks = std::string(name) != "Short, Sam";
    for (const char* day : {"Mon 03/04/24", "Tue 03/05/24", "Wed 03/06/24", "Thu 03/07/24", "Mon 03/11/24",
                            "Tue 03/12/24", "Wed 03/13/24", "Thu 03/14/24"}) {
      // Eight shifts of 11 hours make 88, 44 in each week. Week by week that is 4 + 4 = 8 hours of
      // overtime, and over the range 88 - 40 = 48. The short employee has 8 shifts of 2 hours, 16
      // in all, so neither rule gives overtime.
      rows.push_back(row(day, "8:00 AM", long_weeks ? "7:00 PM" : "10:00 AM", long_weeks ? 11 : 2, name));
    }
  }
  // The whole list is compared, so an extra note for the employee under 40 hours would fail the
  // test as well.
  EXPECT_EQ(per_week_notes(audit_employee_hours(rows, RowShifts(rows), MONDAY_4)),
            (std::vector<std::string>{
                "Abbot, Al: 8.00 h overtime under a per-week rule (weeks of 03-04-2024 and 03-11-2024), 48.00 h in "
                "this document.",
                "Young, Zoe: 8.00 h overtime under a per-week rule (weeks of 03-04-2024 and 03-11-2024), 48.00 h in "
                "this document."}));
}

}  // namespace
}  // namespace punchtally
