// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "document/export_to_word.h"
#include "document/word_document.h"
#include "hours/employee_hours.h"
#include "hours/punch_row.h"
#include "support/counted_hours.h"

namespace punchtally {
namespace {

// One weekday shift per employee, so the table has one row per employee.
std::vector<PunchRow> rows_for(std::size_t employees) {
  std::vector<PunchRow> rows;
  rows.reserve(employees);
  char name[32];
  for (std::size_t i = 0; i < employees; ++i) {
    std::snprintf(name, sizeof name, "Employee, %05zu", i);
    rows.push_back({name, "Server", "Mon 03/04/24", "8:00 AM", "4:30 PM", 8.5, 0.0, ""});
  }
  return rows;
}

std::filesystem::path output_path() {
  return std::filesystem::temp_directory_path() / ("punchtally-bench-" + std::to_string(::getpid()) + ".docx");
}

// The whole export: summary, document model, zip, and the synced atomic write.
void BM_ExportToWord(benchmark::State& state) {
  const std::vector<PunchRow> rows = rows_for(static_cast<std::size_t>(state.range(0)));
  const std::string path = output_path().string();
  for (auto _ : state)
    export_to_word(make_summary_table(test_support::counted_hours(rows)), "03-04-2024", "03-10-2024", path);
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ExportToWord)->Arg(10000)->Unit(benchmark::kMillisecond);

// The writer alone: a table of six cells per row, filled and saved.
void BM_WriteTable(benchmark::State& state) {
  const auto employees = static_cast<std::size_t>(state.range(0));
  const std::string path = output_path().string();
  for (auto _ : state) {
    WordDocument document;
    WordTable table = document.add_table(1, 6);
    for (std::size_t i = 0; i < employees; ++i) {
      WordRow row = table.add_row();
      for (std::size_t column = 0; column < 6; ++column) row.cell(column).set_text("123.45");
    }
    document.save(path);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteTable)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace punchtally
