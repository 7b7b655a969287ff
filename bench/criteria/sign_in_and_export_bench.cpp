// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <chrono>
#include <mutex>
#include <utility>
#include <vector>

#include "app/captions.h"
#include "narration/task_step.h"
#include "portal/result_rows.h"
#include "support/stand_in_portal.h"
#include "support/stand_in_portal_addresses.h"
#include "support/wired_automation.h"

namespace punchtally {
namespace {

using test_support::WiredAutomation;

using Clock = std::chrono::steady_clock;
using webdriver::PageLoadStrategy;

// Heavy pages as a real portal serves them: a banner image and an analytics
// script on every page, each arriving 3 s after it is asked for.
constexpr int HEAVY_ASSETS_MS = 3'000;

double seconds_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Whether the automation announces its steps, as it does in the window.
enum class StepChannel : unsigned char { None, Recorded };

// Takes the steps the way the window's channel takes them on the task's
// thread: under a lock, appended for another thread to show. The window's
// posting needs its event loop, so the bench keeps the lock and the append.
class StepRecorder {
 public:
  StepSink sink() {
    return [this](TaskStep begun) {
      const std::scoped_lock lock(mutex_);
      steps_.push_back(begun);
    };
  }
  std::size_t count() {
    const std::scoped_lock lock(mutex_);
    return steps_.size();
  }

 private:
  std::mutex mutex_;
  std::vector<TaskStep> steps_;
};

// What a payroll preparer does after starting the program: "1) Login", which
// launches the browser, then "3) Run Export" for the sample week, which finds
// no report tab, opens the criteria page, fills it, submits it and reads the
// result. Each run starts from no browser and ends with the rows read; closing
// the browser is not timed. The end marker script lets
// count_webdriver_commands.sh count the commands from the session's creation.
// The counters split each run's time into the sign-in and the export, and
// count the steps announced per run.
void sign_in_and_export(benchmark::State& state, int slow_assets_ms, PageLoadStrategy page_load,
                        StepChannel channel = StepChannel::None) {
  test_support::StandInPortalOptions options;
  options.slow_assets_ms = slow_assets_ms;
  test_support::StandInPortal portal(options);
  PortalAddresses addresses = test_support::stand_in_portal_addresses(portal);
  addresses.page_load = page_load;
  std::size_t rows = 0;
  double signing_in = 0;
  double exporting = 0;
  StepRecorder recorder;
  for (auto _ : state) {
    WiredAutomation automation([](const std::string&) {}, window_captions(), addresses, PortalLimits{},
                               channel == StepChannel::Recorded ? recorder.sink() : StepSink{});
    const auto start = Clock::now();
    automation.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                     BrowserMode::Headless);
    const auto signed_in = Clock::now();
    automation.focus_existing_report_tab_or_open();
    ResultPage page = automation.fill_report_dates_and_run("03-04-2024", "03-10-2024");
    rows = test_support::read_result_rows(automation, std::move(page), [](const std::string&) {}).rows.size();
    const auto end = Clock::now();
    signing_in += seconds_between(start, signed_in);
    exporting += seconds_between(signed_in, end);
    state.SetIterationTime(seconds_between(start, end));
    automation.units->browser.driver()->execute_script("return 'punchtally-sign-in-end';");
    automation.close_browser();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["sign_in_s"] = signing_in / runs;
  state.counters["export_s"] = exporting / runs;
  state.counters["steps"] = static_cast<double>(recorder.count()) / runs;
}

// Light pages with the program's own page-load strategy.
void BM_SignInAndExport(benchmark::State& state) { sign_in_and_export(state, 0, default_portal_addresses().page_load); }
BENCHMARK(BM_SignInAndExport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The same with every step announced, as the window's progress bar hears
// them, to compare with the case above. Run in turn with it on two shared,
// busy cores (load average near 4), the steps cost nothing that shows above
// the noise of a browser run:
//   sh bench/criteria/compare_sign_in_and_export.sh B B 9 BM_SignInAndExportWithSteps BM_SignInAndExport
// (B the criteria_bench binary) gave a median of 5785 ms without steps and
// 5804 ms with them over 9 rounds (ratio 1.00), while single rounds differed
// by up to 11 % either way. An earlier run of 5 rounds, whose rounds differed
// by up to 19 % either way, gave 6262 ms and 6605 ms.
void BM_SignInAndExportWithSteps(benchmark::State& state) {
  sign_in_and_export(state, 0, default_portal_addresses().page_load, StepChannel::Recorded);
}
BENCHMARK(BM_SignInAndExportWithSteps)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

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
