// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One sign-in and export against a running stand-in portal, as the window
// does it, with each part timed: starting the browser session, signing in,
// filling and submitting the criteria, reading the result, closing the
// browser. Prints one line of "name=milliseconds" fields, in the form that
// selenium_flow.py prints for the same flow, so that
// compare_with_selenium.sh can set them side by side.
// Usage: flow_phases PORTAL_BASE_URL
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "app/captions.h"
#include "error/error.h"
#include "portal/portal_units.h"
#include "portal/rosnet_automation.h"

namespace {

using Clock = std::chrono::steady_clock;

long long milliseconds_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: flow_phases PORTAL_BASE_URL\n");
    return 2;
  }
  std::string base = argv[1];
  if (!base.empty() && base.back() == '/') base.pop_back();
  const punchtally::PortalAddresses addresses{"/usr/bin/chromium", base + "/", base + "/Report/Select/115"};
  // The session has started once the sign-in turns to the portal's page.
  Clock::time_point portal_opened{};
  const auto mark = [&portal_opened](punchtally::TaskStep begun) {
    if (begun == punchtally::TaskStep::OpeningPortal) portal_opened = Clock::now();
  };
  try {
    punchtally::RosnetAutomation automation(std::make_shared<punchtally::PortalUnits>(
        [](const std::string&) {}, punchtally::window_captions(), addresses, punchtally::PortalLimits{}, mark));
    const auto start = Clock::now();
    automation.login("demo.manager", "punchtally-demo", punchtally::BrowserMode::Headless);
    const auto signed_in = Clock::now();
    automation.focus_existing_report_tab_or_open();
    punchtally::ResultPage page = automation.fill_report_dates_and_run("03-04-2024", "03-10-2024");
    const auto submitted = Clock::now();
    const std::size_t lines = automation.scrape_visible_table(std::move(page)).lines.size();
    const auto read = Clock::now();
    automation.close_browser();
    const auto closed = Clock::now();
    std::printf("start=%lld sign_in=%lld fill_and_submit=%lld read=%lld quit=%lld flow=%lld lines=%zu\n",
                milliseconds_between(start, portal_opened), milliseconds_between(portal_opened, signed_in),
                milliseconds_between(signed_in, submitted), milliseconds_between(submitted, read),
                milliseconds_between(read, closed), milliseconds_between(start, read), lines);
  } catch (const punchtally::Error& error) {
    std::fprintf(stderr, "flow_phases: %s\n", error.what());
    return 1;
  }
  return 0;
}
