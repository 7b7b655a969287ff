// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sign-in against the stand-in portal with its Next step, browser start
// included, then closing; reports how many processes the cycles left running.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "app/captions.h"
#include "portal/portal_units.h"
#include "portal/rosnet_automation.h"
#include "process/process_tree.h"
#include "support/stand_in_portal_addresses.h"
#include "webdriver_support/own_processes.h"

namespace {

using namespace std::chrono_literals;

// Runs repeated sign-ins with one portal and one automation object, timing the login but not the
// closing of the browser. After the last cycle it collects the descendants of this process, leaves
// out the portal, and reports how many remain after a wait limited to two seconds.
void BM_LoginThenClose(benchmark::State& state) {
  testing_support::adopt_orphans();
  punchtally::test_support::StandInPortal portal;
  punchtally::RosnetAutomation automation(
      std::make_shared<punchtally::PortalUnits>([](const std::string&) {}, punchtally::window_captions(),
                                                punchtally::test_support::stand_in_portal_addresses(portal)));
  for (auto _ : state) {
    automation.login(std::string(punchtally::test_support::DEMO_USER),
                     std::string(punchtally::test_support::DEMO_PASSWORD), punchtally::BrowserMode::Headless);
    state.PauseTiming();
    automation.close_browser();
    state.ResumeTiming();
  }
  auto processes = testing_support::own_descendants();
  // The portal lives until this function returns, so counting it would report a process left over
  // even when each browser had gone.
  std::erase_if(processes, [&portal](const punchtally::process::ProcessId& p) { return p.pid == portal.pid(); });
  state.counters["processes_left"] = static_cast<double>(punchtally::process::wait_for_exit(processes, 2s).size());
}

// Much of a login is spent waiting for other processes, which this process's CPU time would not
// show, so wall-clock time is used.
BENCHMARK(BM_LoginThenClose)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
