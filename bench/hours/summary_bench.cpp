// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The employee summary over a large report: 1,000,000 punch rows of 2,000
// employees, about 500 shifts each over two years, with day, evening,
// overnight and weekend-crossing shifts and some rows of 0 reported hours.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "hours/employee_hours.h"
#include "hours/punch_row.h"
#include "support/counted_hours.h"

namespace punchtally {
namespace {

constexpr int EMPLOYEES = 2000;
constexpr std::size_t ROWS = 1'000'000;

std::string day_text(std::chrono::local_days date) {
  using namespace std::chrono;
  static constexpr const char* NAMES[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  const year_month_day ymd{date};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s %02u/%02u/%02d", NAMES[weekday{date}.iso_encoding() - 1],
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(ymd.year()) % 100);
  return buf;
}

std::string clock_text(int minute_of_day) {
  const int hour24 = (minute_of_day / 60) % 24;
  const int minute = minute_of_day % 60;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d %s", hour24 % 12 == 0 ? 12 : hour24 % 12, minute, hour24 < 12 ? "AM" : "PM");
  return buf;
}

// Rows in the order a report lists them day by day across the staff, with a
// few late corrections at the end so that some employees need sorting.
std::vector<PunchRow> make_rows() {
  using namespace std::chrono;
  std::mt19937 rng(42);
  std::vector<std::string> names;
  names.reserve(EMPLOYEES);
  for (int e = 0; e < EMPLOYEES; ++e) names.push_back("Employee" + std::to_string(e) + ", Firstname");
  std::vector<PunchRow> rows;
  std::vector<PunchRow> corrections;
  rows.reserve(ROWS);
  const local_days first_day = local_days{2023y / January / 2};
  for (int d = 0; rows.size() + corrections.size() < ROWS; ++d) {
    const std::string day = day_text(first_day + days{d});
    for (int e = 0; e < EMPLOYEES && rows.size() + corrections.size() < ROWS; ++e) {
      if (rng() % 7 >= 5) continue;  // about five shifts a week
      int begin = 0;
      int length = 0;
      switch (rng() % 4) {
        case 0:  // day shift
          begin = 6 * 60 + static_cast<int>(rng() % 300);
          length = 4 * 60 + static_cast<int>(rng() % 360);
          break;
        case 1:  // afternoon into the evening, crosses Friday 4 PM
          begin = 12 * 60 + static_cast<int>(rng() % 300);
          length = 5 * 60 + static_cast<int>(rng() % 240);
          break;
        case 2:  // evening past midnight
          begin = 17 * 60 + static_cast<int>(rng() % 180);
          length = 6 * 60 + static_cast<int>(rng() % 180);
          break;
        default:  // overnight, crosses Monday 7 AM
          begin = 22 * 60 + static_cast<int>(rng() % 90);
          length = 8 * 60 + static_cast<int>(rng() % 120);
          break;
      }
      PunchRow row;
      row.employee_name = names[static_cast<std::size_t>(e)];
      row.crew_job = "Line Cook";
      row.day = day;
      row.shift_begin = clock_text(begin);
      row.shift_end = clock_text(begin + length);
      const double clocked = length / 60.0;
      const unsigned kind = rng() % 100;
      row.hours = kind < 3 ? 0.0 : kind < 30 ? clocked - 0.5 : clocked;
      (rng() % 50 == 0 ? corrections : rows).push_back(std::move(row));
    }
  }
  for (PunchRow& r : corrections) rows.push_back(std::move(r));
  return rows;
}

// A field of /proc/self/status in KiB: VmRSS (now) or VmHWM (peak).
long status_kib(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::string prefix = std::string(field) + ":";
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
  }
  return -1;
}

// Makes VmHWM restart from the present resident size.
void reset_peak_rss() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_CountEmployeeHours(benchmark::State& state) {
  static const std::vector<PunchRow> rows = make_rows();
  malloc_trim(0);  // hand back what building the rows left free, so the summary's own use shows
  const long rows_rss = status_kib("VmRSS");
  reset_peak_rss();
  std::size_t employees = 0;
  for (auto _ : state) {
    EmployeeHoursSummary summary = test_support::counted_hours(rows);
    employees = summary.size();
    benchmark::DoNotOptimize(summary);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows.size()));
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["employees"] = static_cast<double>(employees);
  // Resident size with the rows alone, and what the summary adds at its peak.
  state.counters["rss_rows_MiB"] = static_cast<double>(rows_rss) / 1024.0;
  state.counters["summary_peak_extra_MiB"] = static_cast<double>(status_kib("VmHWM") - rows_rss) / 1024.0;
}

BENCHMARK(BM_CountEmployeeHours)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
}  // namespace punchtally
