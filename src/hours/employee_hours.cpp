#include "hours/employee_hours.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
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

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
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

}  // namespace

EmployeeHoursSummary summarize_employee_hours(const std::vector<PunchRow>& rows) {
  using std::chrono::seconds;
  const std::size_t n = rows.size();
  EmployeeHoursSummary summary;
  if (n == 0) return summary;

  // 1. Read every row, in report order, before anything is counted; and give
  //    each distinct name an index in order of first appearance.
  std::vector<std::pair<DateTime, DateTime>> times(n);
  std::vector<std::uint32_t> employee_of(n);
  std::vector<std::string_view> names;
  std::unordered_map<std::string_view, std::uint32_t, NameHash, std::equal_to<>> index_of;
  index_of.reserve(std::min<std::size_t>(n, 4096));
  std::string_view last_name;
  std::uint32_t last_index = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const PunchRow& row = rows[i];
    times[i] = parse_shift_datetimes(row.day, row.shift_begin, row.shift_end);
    if (!std::isfinite(row.hours)) {
      throw ValueError("the reported hours of " + row_label(row, i) + " are not a finite number: " +
                       number_text(row.hours));
    }
    const std::string_view name = row.employee_name;
    if (i != 0 && name == last_name) {
      employee_of[i] = last_index;
      continue;
    }
    const auto [it, added] = index_of.try_emplace(name, static_cast<std::uint32_t>(names.size()));
    if (added) names.push_back(name);
    last_name = name;
    last_index = it->second;
    employee_of[i] = last_index;
  }

  // 2. Group the row numbers by employee, keeping report order (counting sort).
  const std::size_t employees = names.size();
  std::vector<std::uint32_t> first(employees + 1, 0);
  for (std::size_t i = 0; i < n; ++i) ++first[employee_of[i] + 1];
  for (std::size_t e = 0; e < employees; ++e) first[e + 1] += first[e];
  std::vector<std::uint32_t> grouped(n);
  {
    std::vector<std::uint32_t> fill(first.begin(), first.end() - 1);
    for (std::size_t i = 0; i < n; ++i) grouped[fill[employee_of[i]]++] = static_cast<std::uint32_t>(i);
  }

  // 3. Per employee: stable order by start, then the running total.
  summary.reserve(employees);
  std::vector<std::pair<std::int64_t, std::uint32_t>> order;
  for (std::size_t e = 0; e < employees; ++e) {
    order.clear();
    bool sorted = true;
    for (std::uint32_t k = first[e]; k < first[e + 1]; ++k) {
      const std::uint32_t i = grouped[k];
      const std::int64_t start = times[i].first.time_since_epoch().count();
      if (!order.empty() && start < order.back().first) sorted = false;
      order.emplace_back(start, i);
    }
    // Row numbers are unique and ascending within a start, so ordering by
    // (start, row number) is the stable sort by start.
    if (!sorted) std::sort(order.begin(), order.end());

    double regular = 0.0, weekend = 0.0, regular_ot = 0.0, weekend_ot = 0.0, running = 0.0;
    for (const auto& [start_count, i] : order) {
      const PunchRow& row = rows[i];
      const DateTime start = times[i].first;
      const DateTime end = times[i].second;
      const double clocked = static_cast<double>((end - start).count()) / 3600.0;
      const double reported = row.hours;
      if (reported <= 0.0) continue;
      const double scale = reported / clocked;
      if (!std::isfinite(scale)) {
        throw ValueError("the reported hours of " + row_label(row, i) + " give a scale factor that is not finite: " +
                         number_text(reported) + " hours over " + number_text(clocked) + " clocked hours");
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
