#include "hours/employee_hours.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "hours/quoted.h"
#include "hours/segment_walk.h"
#include "hours/shift_times.h"
#include "hours/value_error.h"

namespace punchtally {

namespace {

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

// One row as the counting needs it, compact so that a million rows take a few
// megabytes: a parsed shift starts on a whole minute between 1969 and 2069,
// so its start and its length in minutes fit 32 bits.
struct Shift {
  std::int32_t start_minute;  // minutes since 1970-01-01 00:00, wall clock
  std::int32_t length_minutes;
  double hours;
};

}  // namespace

EmployeeHoursSummary summarize_employee_hours(const std::vector<PunchRow>& rows) {
  using std::chrono::minutes;
  const std::size_t n = rows.size();
  EmployeeHoursSummary summary;
  if (n == 0) return summary;
  if (n > std::numeric_limits<std::uint32_t>::max()) throw ValueError("too many punch rows to summarize");

  // 1. Give each distinct name an index in order of first appearance, and
  //    count each employee's rows.
  std::vector<std::uint32_t> employee_of(n);
  std::vector<std::string_view> names;
  std::vector<std::uint32_t> first(1, 0);  // becomes the start of each employee's group
  std::unordered_map<std::string_view, std::uint32_t> index_of;
  index_of.reserve(std::min<std::size_t>(n, 4096));
  std::string_view last_name;
  std::uint32_t last_index = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string_view name = rows[i].employee_name;
    if (i == 0 || name != last_name) {
      const auto [it, added] = index_of.try_emplace(name, static_cast<std::uint32_t>(names.size()));
      if (added) {
        names.push_back(name);
        first.push_back(0);
      }
      last_name = name;
      last_index = it->second;
    }
    employee_of[i] = last_index;
    ++first[last_index + 1];
  }
  const std::size_t employees = names.size();
  for (std::size_t e = 0; e < employees; ++e) first[e + 1] += first[e];

  // 2. Read every row, in report order, before anything is counted, and put
  //    each employee's shifts together in report order (a counting sort), so
  //    that the counting below reads memory in sequence. The groups are
  //    written straight from the rows: large fresh buffers cost page faults.
  std::unique_ptr<Shift[]> grouped(new Shift[n]);
  {
    std::vector<std::uint32_t> fill(first.begin(), first.end() - 1);
    for (std::size_t i = 0; i < n; ++i) {
      const PunchRow& row = rows[i];
      const auto [start, end] = parse_shift_datetimes(row.day, row.shift_begin, row.shift_end);
      if (!std::isfinite(row.hours)) {
        throw ValueError("the reported hours of " + row_label(row, i) +
                         " are not a finite number: " + number_text(row.hours));
      }
      grouped[fill[employee_of[i]]++] =
          Shift{static_cast<std::int32_t>(std::chrono::floor<minutes>(start).time_since_epoch().count()),
                static_cast<std::int32_t>(std::chrono::floor<minutes>(end - start).count()), row.hours};
    }
  }
  employee_of = std::vector<std::uint32_t>();

  // 3. Per employee: stable order by start, then the running total.
  summary.reserve(employees);
  std::vector<std::uint64_t> order;
  for (std::size_t e = 0; e < employees; ++e) {
    const Shift* const group = grouped.get() + first[e];
    const std::uint32_t count = first[e + 1] - first[e];
    // Key: start (offset to be unsigned) above the position in report order,
    // so that sorting the keys is the stable sort by start.
    order.clear();
    bool sorted = true;
    for (std::uint32_t k = 0; k < count; ++k) {
      const std::uint64_t start_key = static_cast<std::uint64_t>(static_cast<std::int64_t>(group[k].start_minute) -
                                                                 std::numeric_limits<std::int32_t>::min());
      const std::uint64_t key = (start_key << 32) | k;
      if (!order.empty() && key < order.back()) sorted = false;
      order.push_back(key);
    }
    if (!sorted) std::sort(order.begin(), order.end());

    double regular = 0.0, weekend = 0.0, regular_ot = 0.0, weekend_ot = 0.0, running = 0.0;
    for (const std::uint64_t key : order) {
      const Shift& shift = group[key & 0xffffffffu];
      const double reported = shift.hours;
      if (reported <= 0.0) continue;
      const DateTime start{minutes{shift.start_minute}};
      const DateTime end = start + minutes{shift.length_minutes};
      const double clocked = static_cast<double>((end - start).count()) / 3600.0;
      const double scale = reported / clocked;
      if (!std::isfinite(scale)) {
        throw ValueError("the reported hours of employee " + detail::quoted(names[e]) +
                         " give a scale factor that is not finite: " + number_text(reported) + " hours over " +
                         number_text(clocked) + " clocked hours");
      }
      detail::for_each_segment(start, end, [&](DateTime seg_start, DateTime seg_end) {
        const double seg_len = static_cast<double>((seg_end - seg_start).count()) / 3600.0;
        const double seg_hours = seg_len * scale;
        double regular_part;
        double overtime_part;
        if (running >= OVERTIME_THRESHOLD_HOURS) {
          regular_part = 0.0;
          overtime_part = seg_hours;
        } else if (running + seg_hours <= OVERTIME_THRESHOLD_HOURS) {
          regular_part = seg_hours;
          overtime_part = 0.0;
        } else {
          regular_part = OVERTIME_THRESHOLD_HOURS - running;
          overtime_part = seg_hours - regular_part;
        }
        if (detail::inside_own_window(seg_start)) {
          weekend += regular_part;
          weekend_ot += overtime_part;
        } else {
          regular += regular_part;
          regular_ot += overtime_part;
        }
        running += seg_hours;
      });
    }

    const std::string_view name = names[e];
    EmployeeHours h;
    h.regular = bucket_amount(name, "regular", regular);
    h.weekend = bucket_amount(name, "weekend", weekend);
    h.regular_ot = bucket_amount(name, "regular overtime", regular_ot);
    h.weekend_ot = bucket_amount(name, "weekend overtime", weekend_ot);
    try {
      h.total = q2(h.regular + h.weekend + h.regular_ot + h.weekend_ot);
    } catch (const ValueError& err) {
      throw ValueError("the total hours of employee " + detail::quoted(name) +
                       " cannot be written as an amount: " + err.what());
    }
    summary.emplace(std::string(name), h);
  }
  return summary;
}

}  // namespace punchtally
