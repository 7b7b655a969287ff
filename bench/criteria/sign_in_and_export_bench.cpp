#include <benchmark/benchmark.h>

#include <chrono>

#include "support/rosnet_automation_access.h"
#include "support/stand_in_portal.h"
#include "support/stand_in_portal_addresses.h"

namespace punchtally {
namespace {

// What a payroll preparer does after starting the program: "1) Login", which
// launches the browser, then "3) Run Export" for the sample week, which finds
// no report tab, opens the criteria page, fills it, submits it and reads the
// result. Each run starts from no browser and ends with the rows read; closing
// the browser is not timed. The end marker script lets
// count_webdriver_commands.sh count the commands from the session's creation.
void BM_SignInAndExport(benchmark::State& state) {
  test_support::StandInPortal portal;
  std::size_t rows = 0;
  for (auto _ : state) {
    RosnetAutomation automation([](const std::string&) {}, test_support::stand_in_portal_addresses(portal));
    const auto start = std::chrono::steady_clock::now();
    automation.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                     BrowserMode::Headless);
    automation.focus_existing_report_tab_or_open();
    automation.fill_report_dates_and_run("03-04-2024", "03-10-2024");
    rows = automation.scrape_visible_table().size();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    test_support::RosnetAutomationAccess::session(automation)->execute_script("return 'punchtally-sign-in-end';");
    automation.close_browser();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SignInAndExport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
}  // namespace punchtally
