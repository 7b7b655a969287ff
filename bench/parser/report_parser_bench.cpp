// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "realistic_report.h"
#include "report/punch_line_grammar.h"
#include "report/report_lines.h"
#include "report/report_parser.h"
#include "report/report_reading.h"
#include "report/report_source.h"

namespace punchtally {
namespace {

constexpr std::size_t MEGABYTE = 1 << 20;

// The lines as a text that holds nothing else, numbered from 1.
// The report lines of a text, collected as the tab reading collects them.
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  for_each_report_line(text, [&lines](std::string_view line, std::size_t) { lines.emplace_back(line); });
  return lines;
}

ReportReading numbered(std::vector<std::string> lines) {
  ReportReading reading;
  for (std::size_t number = 1; number <= lines.size(); ++number) reading.line_numbers.push_back(number);
  reading.lines = std::move(lines);
  return reading;
}

std::string repeated(const std::string& piece, std::size_t size) {
  std::string text;
  while (text.size() + piece.size() <= size) text += piece;
  return text;
}

// Lines of commas and blanks, a megabyte unless told, that make or nearly
// make a punch line.
std::string hostile_line(int kind, std::size_t size = MEGABYTE) {
  switch (kind) {
    case 0:  // the hours end with a point
      return "Doe" + repeated(", ", size) + "Cook Mon 1/1/24 9:00 AM 5:00 PM 8.";
    case 1:  // only the last comma is followed by a gap
      return "Doe" + repeated(",", size) + " Cook Mon 1/1/24 9:00 AM 5:00 PM 8";
    case 2:  // one long gap after the comma
      return "Doe," + repeated(" ", size) + "9:00 AM 5:00 PM 8";
    case 3:  // no gap before PM
      return repeated(" ,", size) + "Mon 1/1/24 9:00 AM 5:00PM 8";
    default:  // a megabyte of job
      return "Doe, " + repeated(", ", size) + "9:00 AM 5:00 PM 8";
  }
}

// The whole parse of a report made of one hostile line: both grammars, the
// header search, the walk and, for a line that is no punch line, the failure.
void BM_ParseHostileLine(benchmark::State& state) {
  const ReportReading lines = numbered({hostile_line(static_cast<int>(state.range(0)))});
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(parse_punch_report_lines(
          source_of(lines), [](const std::string&) {}, [] { return std::vector<std::string>{"1/5/2024"}; }));
    } catch (const std::runtime_error&) {
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lines.lines[0].size()));
}
BENCHMARK(BM_ParseHostileLine)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The slowest of the hostile lines at growing lengths: the time per byte must
// stay flat.
void BM_ParseBlankLineScaling(benchmark::State& state) {
  const ReportReading lines = numbered({hostile_line(2, static_cast<std::size_t>(state.range(0)))});
  for (auto _ : state) {
    benchmark::DoNotOptimize(parse_punch_report_lines(
        source_of(lines), [](const std::string&) {}, [] { return std::vector<std::string>{"1/5/2024"}; }));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseBlankLineScaling)
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 22)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_SplitHostileText(benchmark::State& state) {
  const std::string text = repeated(", \r\n\xc2\xa0\xe2\x80\xa8", MEGABYTE);
  for (auto _ : state) benchmark::DoNotOptimize(lines_of(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitHostileText)->Unit(benchmark::kMillisecond);

void BM_MatchPunchLine(benchmark::State& state) {
  const std::string line = "Worker12, Alexis Line Cook Fri 3/8/24 5:30 PM 1:15 AM 7.75";
  for (auto _ : state) benchmark::DoNotOptimize(match_punch_line(line));
}
BENCHMARK(BM_MatchPunchLine);

void BM_ParseRealisticReport(benchmark::State& state) {
  const ReportReading lines = numbered(lines_of(realistic_report(static_cast<std::size_t>(state.range(0)))));
  for (auto _ : state) {
    benchmark::DoNotOptimize(parse_punch_report_lines(
        source_of(lines), [](const std::string&) {}, [] { return std::vector<std::string>{}; }));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines.lines.size()));
}
BENCHMARK(BM_ParseRealisticReport)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace punchtally

BENCHMARK_MAIN();
