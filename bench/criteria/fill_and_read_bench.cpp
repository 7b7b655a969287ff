// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

#include "app/captions.h"
#include "portal/result_rows.h"
#include "support/stand_in_portal.h"
#include "support/stand_in_portal_addresses.h"
#include "support/wired_automation.h"
#include "webdriver/expected_conditions.h"
#include "webdriver/waiter.h"

namespace punchtally {
namespace {

using test_support::WiredAutomation;

// One export against the stand-in portal's form variant: choose and fill the
// date fields, submit, watch for the result page and read it into rows. The
// page load before each run is not timed. Each timed run is bracketed by two
// marker scripts, so that count_webdriver_commands.sh can count the commands
// of one run in chromedriver's own log.
void BM_FillAndReadReport(benchmark::State& state) {
  test_support::StandInPortal portal;
  WiredAutomation automation([](const std::string&) {}, window_captions(),
                             test_support::stand_in_portal_addresses(portal));
  automation.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                   BrowserMode::Headless);
  const auto session = automation.units->browser.driver();
  const webdriver::Waiter waiter(session, std::chrono::seconds(10));

  std::size_t rows = 0;
  for (auto _ : state) {
    session->navigate(portal.criteria_url());
    waiter.until(webdriver::conditions::presence_of_element_located(webdriver::by_tag_name("body")), "the body");
    session->execute_script("return 'punchtally-export-begin';");
    const auto start = std::chrono::steady_clock::now();
    ResultPage page = automation.fill_report_dates_and_run("03-04-2024", "03-10-2024");
    rows = test_support::read_result_rows(automation, std::move(page), [](const std::string&) {}).rows.size();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    session->execute_script("return 'punchtally-export-end';");
  }
  state.counters["rows"] = static_cast<double>(rows);
  automation.close_browser();
}
BENCHMARK(BM_FillAndReadReport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
}  // namespace punchtally
