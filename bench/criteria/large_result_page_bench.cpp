// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

#include "app/captions.h"
#include "document/export_to_word.h"
#include "export/export_road.h"
#include "support/generated_report.h"
#include "support/stand_in_portal.h"
#include "support/stand_in_portal_addresses.h"
#include "support/wired_automation.h"

namespace punchtally {
namespace {

using test_support::WiredAutomation;

using Clock = std::chrono::steady_clock;

// The steps of one export, each ended by the first log line that begins with
// its marker, or by the end of the reading or of the document.
struct Step {
  const char* counter;
  std::string_view ending_line;
};
constexpr std::array<Step, 5> LOGGED_STEPS{{
    {"open_tab_s", "Punch criteria URL: "},
    {"fill_s", "Filled end date: "},
    {"submit_s", "Waiting for report results..."},
    {"watch_s", "Selected tab after submit: "},
    {"read_body_s", "Body text lines found: "},
}};

// "3) Run Export" on a portal whose result opens in a new tab as an HTML
// table of many punch lines, along the window's own path: the signed-in
// browser has only its home tab, so the export opens the criteria tab, fills
// and submits it, watches the tabs for the result, reads it into rows with
// the reconciliation, and writes the document. Each run is timed from the
// start of that path to the written document, which is what a user waits
// for; the counters split it into its steps (means over the runs).
void BM_ExportLargeResultInNewTab(benchmark::State& state) {
  const auto punch_lines = static_cast<std::size_t>(state.range(0));
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("punchtally-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "report.txt") << test_support::generated_punch_report(punch_lines);
  const std::string document = (folder / "summary.docx").string();
  test_support::StandInPortalOptions options;
  options.report_file = (folder / "report.txt").string();
  test_support::StandInPortal portal(options);

  Clock::time_point step_began;
  std::array<double, LOGGED_STEPS.size() + 2> step_seconds{};
  std::size_t next_step = 0;
  const auto end_step = [&](std::size_t step) {
    const auto now = Clock::now();
    step_seconds.at(step) += std::chrono::duration<double>(now - step_began).count();
    step_began = now;
    next_step = step + 1;
  };
  WiredAutomation automation(
      [&](const std::string& line) {
        if (next_step < LOGGED_STEPS.size() && line.starts_with(LOGGED_STEPS.at(next_step).ending_line)) {
          end_step(next_step);
        }
      },
      window_captions(), test_support::stand_in_portal_addresses(portal, {.result = "new-tab-table"}));
  automation.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                   BrowserMode::Headless);
  const auto session = automation.units->browser.driver();
  const std::string home_tab = session->window_handles().front();

  std::size_t rows = 0;
  for (auto _ : state) {
    for (const std::string& handle : session->window_handles()) {
      if (handle == home_tab) continue;
      session->switch_to_window(handle);
      session->execute_script("window.close();");
    }
    session->switch_to_window(home_tab);

    const auto start = Clock::now();
    step_began = start;
    next_step = 0;
    automation.focus_existing_report_tab_or_open();
    ResultPage page = automation.fill_report_dates_and_run("03-04-2024", "03-10-2024");
    const ReportReading reading = automation.scrape_visible_table(std::move(page));
    const ExportResult read =
        export_report(source_of(reading), ExportRequest{"03-04-2024", "03-10-2024", [](const std::string&) {},
                                                        [&automation] { return automation.current_input_values(); }});
    end_step(LOGGED_STEPS.size());
    export_to_word(read.table, "03-04-2024", "03-10-2024", document);
    end_step(LOGGED_STEPS.size() + 1);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    rows = read.rows.size();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(rows);
  for (std::size_t i = 0; i < LOGGED_STEPS.size(); ++i) {
    state.counters[LOGGED_STEPS.at(i).counter] = step_seconds.at(i) / runs;
  }
  state.counters["road_s"] = step_seconds.at(LOGGED_STEPS.size()) / runs;
  state.counters["word_s"] = step_seconds.at(LOGGED_STEPS.size() + 1) / runs;
  automation.close_browser();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ExportLargeResultInNewTab)
    ->Arg(3'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
}  // namespace punchtally
