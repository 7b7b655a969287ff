/*
 * Turns punch rows into rounded hour buckets per employee. A first pass parses and checks each row
 * and groups the shifts by employee name; a second sorts each employee's shifts by start and
 * passes them to count_hours. There each shift is cut at the weekend boundaries, its pieces are
 * scaled to the reported hours and split at the 40-hour line. Sums stay in double until the four
 * buckets are rounded at the end.
 */
#include "hours/employee_hours.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "error/value_error.h"
#include "hours/quoted.h"
#include "hours/shift_segments.h"
#include "hours/shift_times.h"
#include "hours/weekend_window.h"

namespace punchtally {

namespace {

struct Shift {
  DateTime start;
  DateTime end;
  double hours;
};

// The shortest text of a double takes at most 24 characters, so the buffer suffices and the error
// code needs no check.
std::string number_text(double v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string row_label(const PunchRow& row, std::size_t index) {
  return "row " + std::to_string(index + 1) + " (employee " + detail::quoted(row.employee_name) + ", day " +
         detail::quoted(row.day) + ")";
}

Amount bucket_amount(std::string_view name, const char* bucket, double value) {
  try {
    return q2(value);
  } catch (const ValueError& e) {
    throw ValueError("the " + std::string(bucket) + " hours of employee " + detail::quoted(name) +
                     " cannot be written as an amount: " + e.what());
  }
}

// One employee's shifts, already in order of start, through the 40-hour line.
EmployeeHours count_hours(std::string_view name, const std::vector<Shift>& shifts) {
  double regular = 0.0, weekend = 0.0, regular_ot = 0.0, weekend_ot = 0.0, running = 0.0;
  for (const Shift& shift : shifts) {
    if (shift.hours <= 0.0) continue;
    // Never zero, because parse_shift_datetimes puts the end after the start. The scale can still
    // overflow when huge reported hours meet a short shift.
    const double clocked = static_cast<double>((shift.end - shift.start).count()) / 3600.0;
    const double scale = shift.hours / clocked;
    if (!std::isfinite(scale)) {
      throw ValueError("the reported hours of employee " + detail::quoted(name) +
                       " give a scale factor that is not finite: " + number_text(shift.hours) + " hours over " +
                       number_text(clocked) + " clocked hours");
    }
    for (const ShiftSegment& segment : split_shift_by_boundaries(shift.start, shift.end)) {
      // Friday 14:00 to 22:00 with 7.5 reported hours has scale 0.9375: 1.875 hours fall before
      // 16:00 and 5.625 after.
      const double hours = static_cast<double>((segment.end - segment.start).count()) / 3600.0 * scale;
      // With 38 hours running, a 5-hour segment gives 2 regular and 3 overtime hours; reaching
      // exactly 40 is still regular.
      const double regular_part = running >= OVERTIME_THRESHOLD_HOURS           ? 0.0
                                  : running + hours <= OVERTIME_THRESHOLD_HOURS ? hours
                                                                                : OVERTIME_THRESHOLD_HOURS - running;
      const double overtime_part = running + hours <= OVERTIME_THRESHOLD_HOURS ? 0.0 : hours - regular_part;
      // The start decides for the whole segment, since no segment crosses a weekend boundary.
      const bool in_weekend = is_weekend_segment(segment.start);
      (in_weekend ? weekend : regular) += regular_part;
      (in_weekend ? weekend_ot : regular_ot) += overtime_part;
      running += hours;
    }
  }
  EmployeeHours h;
  h.regular = bucket_amount(name, "regular", regular);
  h.weekend = bucket_amount(name, "weekend", weekend);
  h.regular_ot = bucket_amount(name, "regular overtime", regular_ot);
  h.weekend_ot = bucket_amount(name, "weekend overtime", weekend_ot);
  try {
    // Adds the rounded buckets, so 1.875 and 5.625 become 1.88 and 5.63 and total 7.51, not 7.50.
    h.total = h.regular + h.weekend + h.regular_ot + h.weekend_ot;
  } catch (const ValueError& err) {
    throw ValueError("the total hours of employee " + detail::quoted(name) +
                     " cannot be written as an amount: " + err.what());
  }
  return h;
}

}  // namespace

EmployeeHoursSummary summarize_employee_hours(const std::vector<PunchRow>& rows) {
  // Every row is read before anything is counted, so that one unreadable row
  // fails the whole summary.
  std::vector<std::string_view> names;
  // The keys are views into the strings of rows, which must stay unchanged until the summary is
  // built.
  std::unordered_map<std::string_view, std::vector<Shift>> shifts_of;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PunchRow& row = rows[i];
    const auto [start, end] = parse_shift_datetimes(row.day, row.shift_begin, row.shift_end);
    // Without this check count_hours would skip minus infinity as a shift without hours.
    if (!std::isfinite(row.hours)) {
      throw ValueError("the reported hours of " + row_label(row, i) +
                       " are not a finite number: " + number_text(row.hours));
    }
    const auto [it, added] = shifts_of.try_emplace(row.employee_name);
    // Keeps the order of first appearance, so which employee's error is raised first does not
    // depend on hash order.
    if (added) names.push_back(row.employee_name);
    it->second.push_back(Shift{start, end, row.hours});
  }

  EmployeeHoursSummary summary;
  for (const std::string_view name : names) {
    std::vector<Shift>& shifts = shifts_of.at(name);
    // Order decides which hours fall past 40; shifts with equal starts keep their row order.
    std::stable_sort(shifts.begin(), shifts.end(), [](const Shift& a, const Shift& b) { return a.start < b.start; });
    summary.emplace(std::string(name), count_hours(name, shifts));
  }
  return summary;
}

}  // namespace punchtally
