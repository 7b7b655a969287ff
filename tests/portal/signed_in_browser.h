// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/captions.h"
#include "portal/page_scripts.h"
#include "support/stand_in_portal.h"
#include "support/stand_in_portal_addresses.h"
#include "support/wired_automation.h"
#include "webdriver/errors.h"
#include "webdriver/expected_conditions.h"
#include "webdriver/waiter.h"

namespace punchtally::test_support {

// A small page of a test's own, and the ids of the two elements that the
// test expects the tool to pick on it ("none" for no element).
struct PagePicks {
  const char* name;
  const char* html;
  const char* first;
  const char* second;
};

// One stand-in portal and one signed-in headless browser per test suite. Each
// test opens the criteria page variant it needs in a tab of its own, opened by
// a script as the tool itself does, so that the page may close it; the tab and
// any tab it opened are closed again after the test.
class SignedInBrowser : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    shared_portal = std::make_unique<StandInPortal>();
    shared_automation = std::make_unique<WiredAutomation>([](const std::string& line) { shared_log.push_back(line); },
                                                          window_captions(), stand_in_portal_addresses(*shared_portal));
    shared_automation->login(std::string(DEMO_USER), std::string(DEMO_PASSWORD), BrowserMode::Headless);
    shared_home_tab = driver().window_handles().at(0);
  }

  static void TearDownTestSuite() {
    shared_automation->close_browser();
    shared_automation.reset();
    shared_portal.reset();
  }

  void SetUp() override { shared_log.clear(); }

  void TearDown() override {
    webdriver::Session& session = driver();
    for (const std::string& handle : session.window_handles()) {
      if (handle == shared_home_tab) continue;
      try {
        session.switch_to_window(handle);
        session.execute_script("setTimeout(() => window.close(), 0);");
      } catch (const webdriver::WebDriverError&) {
        // The page closed itself already.
      }
    }
    session.switch_to_window(shared_home_tab);
    webdriver::Waiter(shared_automation->units->browser.driver(), std::chrono::seconds(5))
        .until([](webdriver::Session& s) { return s.window_handles().size() == 1; }, "the test's tabs to close");
  }

  static webdriver::Session& driver() { return *shared_automation->units->browser.driver(); }

  // Opens the page in a new tab from the home tab and makes it current.
  static void open_tab(const std::string& url) {
    webdriver::Session& session = driver();
    session.switch_to_window(shared_home_tab);
    session.execute_script(page_scripts::OPEN_TAB, nlohmann::json::array({url}));
    const webdriver::Waiter waiter(shared_automation->units->browser.driver(), std::chrono::seconds(10));
    waiter.until(webdriver::conditions::number_of_windows_greater_than(1), "the new tab");
    for (const std::string& handle : session.window_handles()) {
      if (handle != shared_home_tab) session.switch_to_window(handle);
    }
    waiter.until(webdriver::conditions::presence_of_element_located(webdriver::by_tag_name("body")), "the body");
  }

  static void open_criteria(const PortalVariants& variants) { open_tab(shared_portal->criteria_url(variants)); }

  // Puts the page's elements into the current tab's body.
  static void show_page(const PagePicks& page) {
    run_script("document.body.innerHTML = arguments[0];", nlohmann::json::array({page.html}));
  }

  // The date fields that an export finds in the current tab, with every
  // input of the scan.
  static CriteriaPage::DateInputs find_date_inputs() {
    return shared_automation->units->criteria.find_date_inputs_or_reopen_criteria(
        *shared_automation->units->browser.open_state());
  }

  // Runs the report for the sample week, as the export does.
  static ResultPage run_export() { return shared_automation->fill_report_dates_and_run("03-04-2024", "03-10-2024"); }

  static nlohmann::json run_script(const std::string& script, const nlohmann::json& args = nlohmann::json::array()) {
    return driver().execute_script(script, args);
  }

  static std::string id_of(const webdriver::Element& element) {
    return run_script("return arguments[0].id;", nlohmann::json::array({element.to_json()})).get<std::string>();
  }

  static bool logged(const std::string& line) {
    return std::find(shared_log.begin(), shared_log.end(), line) != shared_log.end();
  }

  static std::vector<std::string> logged_starting_with(const std::string& prefix) {
    std::vector<std::string> found;
    std::copy_if(shared_log.begin(), shared_log.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    return found;
  }

  // Position of the first log line equal to `line` at or after `from`, or the log's size.
  static std::size_t log_index(const std::string& line, std::size_t from = 0) {
    const auto start = shared_log.begin() + static_cast<std::ptrdiff_t>(std::min(from, shared_log.size()));
    return static_cast<std::size_t>(std::find(start, shared_log.end(), line) - shared_log.begin());
  }

  static inline std::unique_ptr<StandInPortal> shared_portal;
  static inline std::unique_ptr<WiredAutomation> shared_automation;
  static inline std::vector<std::string> shared_log;
  static inline std::string shared_home_tab;
};

}  // namespace punchtally::test_support
