#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/generated_report.h"
#include "support/rosnet_automation_access.h"
#include "support/stand_in_portal.h"
#include "support/stand_in_portal_addresses.h"
#include "webdriver/expected_conditions.h"
#include "webdriver/waiter.h"

namespace punchtally {
namespace {

using Clock = std::chrono::steady_clock;

double seconds_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// An export on a result page that lays out 20,000 punch lines as an HTML
// table. The timed part is the reading of the result page: the watch for it
// (from its first line to the tab it selects) and the reading of the rows.
// The submission, which includes the page's load, is counted apart.
void BM_ReadLargeTableResultPage(benchmark::State& state) {
  const auto rows_wanted = static_cast<std::size_t>(state.range(0));
  const std::filesystem::path report =
      std::filesystem::temp_directory_path() / ("punchtally-bench-report-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(report) << test_support::generated_punch_report(rows_wanted);
  test_support::StandInPortalOptions options;
  options.report_file = report.string();
  test_support::StandInPortal portal(options);

  Clock::time_point watch_began;
  Clock::time_point tab_selected;
  RosnetAutomation automation(
      [&](const std::string& line) {
        if (line == "Waiting for report results...") watch_began = Clock::now();
        if (line.starts_with("Selected tab after submit:")) tab_selected = Clock::now();
      },
      test_support::stand_in_portal_addresses(portal));
  automation.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                   BrowserMode::Headless);
  const auto session = test_support::RosnetAutomationAccess::session(automation);
  const webdriver::Waiter waiter(session, std::chrono::seconds(10));

  std::size_t rows = 0;
  double submitting = 0;
  for (auto _ : state) {
    session->navigate(portal.criteria_url({.result = "table"}));
    waiter.until(webdriver::conditions::presence_of_element_located(webdriver::by_tag_name("body")), "the body");
    const auto start = Clock::now();
    automation.fill_report_dates_and_run("03-04-2024", "03-10-2024");
    const auto scrape_began = Clock::now();
    rows = automation.scrape_visible_table().size();
    const auto end = Clock::now();
    submitting += seconds_between(start, watch_began);
    state.SetIterationTime(seconds_between(watch_began, tab_selected) + seconds_between(scrape_began, end));
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["submit_and_load_s"] = submitting / static_cast<double>(state.iterations());
  automation.close_browser();
  std::filesystem::remove(report);
}
BENCHMARK(BM_ReadLargeTableResultPage)
    ->Arg(3'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
}  // namespace punchtally
