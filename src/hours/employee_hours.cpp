#include "hours/employee_hours.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
EmployeeHours count_hours(std::string_view name, std::span<const Shift> shifts) {
  double regular = 0.0, weekend = 0.0, regular_ot = 0.0, weekend_ot = 0.0, running = 0.0;
  for (const Shift& shift : shifts) {
    if (shift.hours <= 0.0) continue;
    const double clocked = static_cast<double>((shift.end - shift.start).count()) / 3600.0;
    const double scale = shift.hours / clocked;
    if (!std::isfinite(scale)) {
      throw ValueError("the reported hours of employee " + detail::quoted(name) +
                       " give a scale factor that is not finite: " + number_text(shift.hours) + " hours over " +
                       number_text(clocked) + " clocked hours");
    }
    for (const ShiftSegment& segment : split_shift_by_boundaries(shift.start, shift.end)) {
      const double hours = static_cast<double>((segment.end - segment.start).count()) / 3600.0 * scale;
      const double regular_part = running >= OVERTIME_THRESHOLD_HOURS           ? 0.0
                                  : running + hours <= OVERTIME_THRESHOLD_HOURS ? hours
                                                                                : OVERTIME_THRESHOLD_HOURS - running;
      const double overtime_part = running + hours <= OVERTIME_THRESHOLD_HOURS ? 0.0 : hours - regular_part;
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
    h.total = h.regular + h.weekend + h.regular_ot + h.weekend_ot;
  } catch (const ValueError& err) {
    throw ValueError("the total hours of employee " + detail::quoted(name) +
                     " cannot be written as an amount: " + err.what());
  }
  return h;
}

}  // namespace

EmployeeHoursSummary summarize_employee_hours(const std::vector<PunchRow>& rows) {
  // Each row's employee by number, in order of first appearance, and how many
  // rows each has. A report lists an employee's rows together, so a row
  // mostly names the employee of the row before and needs no lookup.
  std::vector<std::string_view> names;
  std::unordered_map<std::string_view, std::size_t> number_of;
  std::vector<std::size_t> employee(rows.size());
  std::vector<std::size_t> first_shift;  // counts first, then where each employee's shifts begin
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string_view name = rows[i].employee_name;
    if (i > 0 && name == rows[i - 1].employee_name) {
      employee[i] = employee[i - 1];
    } else {
      const auto [it, added] = number_of.try_emplace(name, names.size());
      if (added) {
        names.push_back(name);
        first_shift.push_back(0);
      }
      employee[i] = it->second;
    }
    ++first_shift[employee[i]];
  }
  std::size_t begin = 0;
  for (std::size_t& start : first_shift) begin += std::exchange(start, begin);

  // Every row is read before anything is counted, so that one unreadable row
  // fails the whole summary. The shifts stand in one list, each employee's
  // together in report order.
  std::vector<Shift> shifts(rows.size());
  std::vector<std::size_t> next_shift = first_shift;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PunchRow& row = rows[i];
    const auto [start, end] = parse_shift_datetimes(row.day, row.shift_begin, row.shift_end);
    if (!std::isfinite(row.hours)) {
      throw ValueError("the reported hours of " + row_label(row, i) +
                       " are not a finite number: " + number_text(row.hours));
    }
    shifts[next_shift[employee[i]]++] = Shift{start, end, row.hours};
  }

  EmployeeHoursSummary summary;
  summary.reserve(names.size());
  for (std::size_t number = 0; number < names.size(); ++number) {
    const std::span<Shift> own(shifts.data() + first_shift[number], next_shift[number] - first_shift[number]);
    std::stable_sort(own.begin(), own.end(), [](const Shift& a, const Shift& b) { return a.start < b.start; });
    summary.emplace(std::string(names[number]), count_hours(names[number], own));
  }
  return summary;
}

}  // namespace punchtally
