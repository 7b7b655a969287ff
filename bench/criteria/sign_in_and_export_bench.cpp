#include <benchmark/benchmark.h>

#include <chrono>

#include "support/rosnet_automation_access.h"
#include "support/stand_in_portal.h"
#include "support/stand_in_portal_addresses.h"

namespace punchtally {
namespace {

using Clock = std::chrono::steady_clock;
using webdriver::PageLoadStrategy;

// Heavy pages as a real portal serves them: a banner image and an analytics
// script on every page, each arriving 3 s after it is asked for.
constexpr int HEAVY_ASSETS_MS = 3'000;

double seconds_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// What a payroll preparer does after starting the program: "1) Login", which
// launches the browser, then "3) Run Export" for the sample week, which finds
// no report tab, opens the criteria page, fills it, submits it and reads the
// result. Each run starts from no browser and ends with the rows read; closing
// the browser is not timed. The end marker script lets
// count_webdriver_commands.sh count the commands from the session's creation.
// The counters split each run's time into the sign-in and the export.
void sign_in_and_export(benchmark::State& state, int slow_assets_ms, PageLoadStrategy page_load) {
  test_support::StandInPortalOptions options;
  options.slow_assets_ms = slow_assets_ms;
  test_support::StandInPortal portal(options);
  PortalAddresses addresses = test_support::stand_in_portal_addresses(portal);
  addresses.page_load = page_load;
  std::size_t rows = 0;
  double signing_in = 0;
  double exporting = 0;
  for (auto _ : state) {
    RosnetAutomation automation([](const std::string&) {}, addresses);
    const auto start = Clock::now();
    automation.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                     BrowserMode::Headless);
    const auto signed_in = Clock::now();
    automation.focus_existing_report_tab_or_open();
    automation.fill_report_dates_and_run("03-04-2024", "03-10-2024");
    rows = automation.scrape_visible_table().size();
    const auto end = Clock::now();
    signing_in += seconds_between(start, signed_in);
    exporting += seconds_between(signed_in, end);
    state.SetIterationTime(seconds_between(start, end));
    test_support::RosnetAutomationAccess::session(automation)->execute_script("return 'punchtally-sign-in-end';");
    automation.close_browser();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["sign_in_s"] = signing_in / runs;
  state.counters["export_s"] = exporting / runs;
}

// Light pages with the program's own page-load strategy.
void BM_SignInAndExport(benchmark::State& state) { sign_in_and_export(state, 0, default_portal_addresses().page_load); }
BENCHMARK(BM_SignInAndExport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Heavy pages with the program's own page-load strategy.
void BM_SignInAndExportHeavyPages(benchmark::State& state) {
  sign_in_and_export(state, HEAVY_ASSETS_MS, default_portal_addresses().page_load);
}
BENCHMARK(BM_SignInAndExportHeavyPages)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The same on either kind of page with WebDriver's default strategy, which
// waits for every page's load event, for comparison.
void BM_SignInAndExportNormalLoad(benchmark::State& state, int slow_assets_ms) {
  sign_in_and_export(state, slow_assets_ms, PageLoadStrategy::Normal);
}
BENCHMARK_CAPTURE(BM_SignInAndExportNormalLoad, light_pages, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_SignInAndExportNormalLoad, heavy_pages, HEAVY_ASSETS_MS)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace
}  // namespace punchtally
