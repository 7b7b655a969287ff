// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the summary window takes to open on a large export: made, filled,
// laid out and painted once (table and chart), on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>
#include <memory>

#include "app/summary_window.h"
#include "hours/employee_hours.h"
#include "hours/shift_audit.h"

namespace punchtally {
namespace {

// Employees with figures spread like a restaurant's: most under 40 hours,
// every seventh with overtime, some with weekend hours.
std::shared_ptr<const ExportOutcome> large_export(int employees) {
  EmployeeHoursSummary summary;
  for (int i = 0; i < employees; ++i) {
    EmployeeHours hours;
    hours.regular = Amount::from_hundredths(1000 + (static_cast<std::int64_t>(i) * 137) % 3000);
    hours.weekend = Amount::from_hundredths(static_cast<std::int64_t>(i % 3) * 650);
    hours.regular_ot = Amount::from_hundredths(i % 7 == 0 ? 425 : 0);
    hours.weekend_ot = Amount::from_hundredths(i % 14 == 0 ? 150 : 0);
    hours.total = hours.regular + hours.weekend + hours.regular_ot + hours.weekend_ot;
    summary["Employee " + std::to_string(100000 + i) + ", Name"] = hours;
  }
  auto outcome = std::make_shared<ExportOutcome>();
  outcome->start_date = "03-04-2024";
  outcome->end_date = "03-10-2024";
  outcome->output_path = "/tmp/employee_punch_report.docx";
  outcome->table = make_summary_table(summary);
  return outcome;
}

// An export counted from punch rows: two weeks of a shift a day per
// employee, every third employee past 40 hours only over the range, so that
// the window opens on the "Shifts" pane as "Show Summary" opens it.
std::shared_ptr<const ExportOutcome> audited_export(int employees) {
  static constexpr const char* DAYS[] = {"Mon 03/04/24", "Tue 03/05/24", "Wed 03/06/24", "Thu 03/07/24",
                                         "Fri 03/08/24", "Sat 03/09/24", "Sun 03/10/24", "Mon 03/11/24",
                                         "Tue 03/12/24", "Wed 03/13/24", "Thu 03/14/24", "Fri 03/15/24"};
  auto outcome = std::make_shared<ExportOutcome>();
  outcome->start_date = "03-04-2024";
  outcome->end_date = "03-17-2024";
  outcome->output_path = "/tmp/employee_punch_report.docx";
  for (int i = 0; i < employees; ++i) {
    for (const char* day : DAYS) {
      PunchRow row;
      row.employee_name = "Employee " + std::to_string(100000 + i) + ", Name";
      row.day = day;
      row.shift_begin = "9:00 AM";
      row.shift_end = i % 3 == 0 ? "4:00 PM" : "2:00 PM";
      row.hours = i % 3 == 0 ? 7.0 : 5.0;
      outcome->line_numbers.push_back(outcome->rows.size() + 3);
      outcome->rows.push_back(row);
    }
  }
  outcome->audit = audit_employee_hours(outcome->rows, RowShifts(outcome->rows),
                                        std::chrono::local_days(std::chrono::year(2024) / 3 / 4));
  outcome->table = make_summary_table(summary_of(outcome->audit));
  return outcome;
}

enum class Opening : unsigned char { OnTheTable, OnTheFirstDifference };

// Each iteration makes the window, shows the export and paints it once.
void open_summary_window(benchmark::State& state, const std::shared_ptr<const ExportOutcome>& outcome,
                         Opening opening) {
  for (auto _ : state) {
    SummaryWindow window(nullptr);
    window.show_export(outcome);
    window.show();
    if (opening == Opening::OnTheFirstDifference) window.open_on_first_difference();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
  }
}

void BM_OpenSummaryWindowOnShifts(benchmark::State& state) {
  open_summary_window(state, audited_export(static_cast<int>(state.range(0))), Opening::OnTheFirstDifference);
}
BENCHMARK(BM_OpenSummaryWindowOnShifts)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_OpenSummaryWindow(benchmark::State& state) {
  open_summary_window(state, large_export(static_cast<int>(state.range(0))), Opening::OnTheTable);
}
BENCHMARK(BM_OpenSummaryWindow)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// One scroll step of the chart, repainted.
void BM_ScrollChart(benchmark::State& state) {
  const auto outcome = large_export(static_cast<int>(state.range(0)));
  SummaryWindow window(nullptr);
  window.show_export(outcome);
  window.show();
  QCoreApplication::processEvents();
  QScrollBar* bar = window.findChild<QScrollArea*>()->verticalScrollBar();
  int step = 0;
  for (auto _ : state) {
    bar->setValue((step++ * bar->pageStep()) % (bar->maximum() + 1));
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_ScrollChart)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace punchtally

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
