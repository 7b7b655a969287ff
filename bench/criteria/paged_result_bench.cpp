// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <utility>

#include "app/captions.h"
#include "portal/result_rows.h"
#include "support/generated_report.h"
#include "support/stand_in_portal.h"
#include "support/stand_in_portal_addresses.h"
#include "support/wired_automation.h"

namespace punchtally {
namespace {

using test_support::WiredAutomation;

using Clock = std::chrono::steady_clock;

constexpr const char* DESIGNS[] = {"plain", "pages-rel"};

// "3) Run Export" of one generated report, served as one plain page (0) or
// in 3 pages (1), from the criteria tab to the rows read with their
// findings. Beside it, the browser's own loads of the pages after the first
// (the Navigate To command of each, which returns once the page is parsed):
// what the reading of a 3-page result may not exceed by more than 1 s a page.
void BM_ExportPagedResult(benchmark::State& state) {
  const char* design = DESIGNS[state.range(0)];
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("punchtally-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "report.txt") << test_support::generated_punch_report(
      static_cast<std::size_t>(state.range(1)));
  test_support::StandInPortalOptions options;
  options.report_file = (folder / "report.txt").string();
  test_support::StandInPortal portal(options);
  WiredAutomation automation([](const std::string&) {}, window_captions(),
                             test_support::stand_in_portal_addresses(portal, {.design = design}));
  automation.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                   BrowserMode::Headless);
  const auto session = automation.units->browser.driver();
  double page_loads = 0;
  std::size_t rows = 0;
  for (auto _ : state) {
    automation.focus_existing_report_tab_or_open();
    const auto start = Clock::now();
    ResultPage result_page = automation.fill_report_dates_and_run("03-04-2024", "03-10-2024");
    const PunchReportReader::Result read =
        test_support::read_result_rows(automation, std::move(result_page), [](const std::string&) {});
    const ReportFindings& findings = read.findings;
    rows = read.rows.size();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!findings.empty()) state.SkipWithError("the export has findings");
    const std::string result = session->current_url();
    const std::string base = result.substr(0, result.find("&page="));
    for (const char* page : {"&page=2", "&page=3"}) {
      const auto load = Clock::now();
      session->navigate(base + page);
      page_loads += std::chrono::duration<double>(Clock::now() - load).count();
    }
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["own_loads_of_pages_2_3_s"] = page_loads / static_cast<double>(state.iterations());
  automation.close_browser();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ExportPagedResult)
    ->ArgNames({"paged", "lines"})
    ->Args({0, 3'000})
    ->Args({1, 3'000})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace
}  // namespace punchtally
