// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "app/captions.h"
#include "portal/log_capture.h"
#include "portal/rosnet_automation.h"
#include "process/process_tree.h"
#include "support/stand_in_portal_addresses.h"
#include "support/wired_automation.h"
#include "webdriver/expected_conditions.h"
#include "webdriver_support/own_processes.h"

namespace punchtally {
namespace {

using test_support::WiredAutomation;

using namespace std::chrono_literals;
using test_support::LogCapture;

TEST(BrowserLaunchArguments, HeadlessComesFirstAndTheRestKeepTheirOrder) {
  const std::vector<std::string> sandbox =
      ::geteuid() == 0 ? std::vector<std::string>{"--no-sandbox"} : std::vector<std::string>{};
  // The comparison is by position. As root the windowed list is --start-maximized, --disable-gpu,
  // --no-sandbox, --disable-dev-shm-usage, because Chromium will not start as root with its
  // sandbox on; other users get the same without the third.
  std::vector<std::string> windowed{"--start-maximized", "--disable-gpu"};
  windowed.insert(windowed.end(), sandbox.begin(), sandbox.end());
  windowed.emplace_back("--disable-dev-shm-usage");
  std::vector<std::string> headless{"--headless=new"};
  headless.insert(headless.end(), windowed.begin(), windowed.end());

  EXPECT_EQ(browser_launch_arguments(BrowserMode::Windowed), windowed);
  EXPECT_EQ(browser_launch_arguments(BrowserMode::Headless), headless);
}

TEST(WithoutABrowser, ReportOperationsRefuseAndCloseSaysSo) {
  LogCapture log;
  WiredAutomation automation(log.sink(), window_captions(),
                             {"/usr/bin/chromium", "http://127.0.0.1:9/", "http://127.0.0.1:9/x"});
  try {
    automation.focus_existing_report_tab_or_open();
    // ADD_FAILURE records the failure without throwing, so the catch below does not mistake it for
    // the error.
    ADD_FAILURE() << "no error raised";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Browser is not open. Log in first.");
  }
  EXPECT_TRUE(log.take().empty());
  EXPECT_FALSE(automation.units->browser.session_is_alive());
  automation.close_browser();
  EXPECT_EQ(log.take(), std::vector<std::string>{"Browser is already closed."});
}

// One browser, signed in once with the portal's Next step, for every test.
class SignedIn : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The portal comes first, since the automation is built with its addresses.
    shared_portal = std::make_unique<test_support::StandInPortal>();
    shared_automation = std::make_unique<WiredAutomation>(shared_log.sink(), window_captions(),
                                                          test_support::stand_in_portal_addresses(*shared_portal));
    shared_automation->login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                             BrowserMode::Headless);
    // Set aside here, because SetUp empties shared_log before the first test body runs.
    shared_login_lines = shared_log.take();
  }
  static void TearDownTestSuite() {
    // Undone in the reverse order of the set-up, so the portal is still there while the browser
    // closes.
    shared_automation->close_browser();
    shared_automation.reset();
    shared_portal.reset();
  }

  // Leaves one tab, on the portal's signed-in home page.
  void SetUp() override {
    const auto driver = shared_automation->units->browser.driver();
    // A fatal failure in SetUp makes gtest skip the test body, which would otherwise work on a
    // missing session.
    ASSERT_TRUE(driver);
    const auto handles = driver->window_handles();
    // The first tab is kept and the others are closed one by one. window.close() acts on the
    // current tab, hence the switch, and browsers allow it for tabs a script opened, as these
    // were.
    for (std::size_t i = 1; i < handles.size(); ++i) {
      driver->switch_to_window(handles[i]);
      driver->execute_script("window.close();");
    }
    // After a close the session points at a tab that is gone, so one must be selected before
    // navigating.
    driver->switch_to_window(handles.front());
    driver->navigate(home_url());
    shared_log.take();
  }

  static std::string home_url() { return shared_portal->base_url() + "home"; }

  // Opens a tab from the current one and shows the address there, with the
  // title replaced when one is given; the opening tab stays current.
  static std::string open_tab(const std::string& url, const std::string& title = "") {
    const auto driver = shared_automation->units->browser.driver();
    const auto before = driver->window_handles();
    driver->execute_script("window.open('about:blank', '_blank');");
    // The new tab may be listed a moment after window.open returns. With one tab open before, this
    // waits up to 5 s for a second.
    webdriver::Waiter(driver, 5s).until(webdriver::conditions::number_of_windows_greater_than(before.size()), "a tab");
    std::string handle = driver->window_handles().back();
    // The session is still on the new tab when the method returns; a test that needs another one
    // selects it itself.
    driver->switch_to_window(handle);
    driver->navigate(url);
    if (!title.empty()) {
      // Set after the page has loaded, as loading brings the page's own title.
      driver->execute_script("document.title = arguments[0];", nlohmann::json::array({title}));
    }
    return handle;
  }

  static void show_in_current_tab(const std::string& url, const std::string& title) {
    const auto driver = shared_automation->units->browser.driver();
    driver->navigate(url);
    driver->execute_script("document.title = arguments[0];", nlohmann::json::array({title}));
  }

  static inline std::unique_ptr<test_support::StandInPortal> shared_portal;
  static inline LogCapture shared_log;
  static inline std::unique_ptr<WiredAutomation> shared_automation;
  static inline std::vector<std::string> shared_login_lines;
};

TEST_F(SignedIn, SignInNarratesEveryStepAndNeverTheCredentials) {
  const std::vector<std::string> expected{
      "Opening ROSNET portal...",
      "Current URL: " + shared_portal->sign_in_url(),
      "Page title: ROSNET Login",
      "Entered username.",
      "Clicked Next button.",
      "Entered password.",
      "Clicked sign in.",
      "Waiting for login to complete...",
      "Logged in. Current URL: " + home_url(),
      "Logged in page title: ROSNET Back Office",
  };
  EXPECT_EQ(shared_login_lines, expected);
  EXPECT_FALSE(test_support::any_line_contains(shared_login_lines, std::string(test_support::DEMO_PASSWORD)));
  EXPECT_FALSE(test_support::any_line_contains(shared_login_lines, std::string(test_support::DEMO_USER)));
}

TEST_F(SignedIn, TheBrowserRunsWithTheLaunchArguments) {
  // The browser is started by the driver service, so it is looked for among that process's
  // descendants.
  const auto service = shared_automation->units->browser.driver_service_pid();
  ASSERT_TRUE(service.has_value());
  std::vector<std::string> browser_command_line;
  for (const process::ProcessId& process : process::list_descendants(*service)) {
    const auto arguments = testing_support::command_line(process.pid);
    // Chromium starts its helper processes, such as renderers, with a --type= switch; the main
    // browser process has none. rfind with position 0 tests for a prefix.
    const bool helper = std::any_of(arguments.begin(), arguments.end(),
                                    [](const std::string& a) { return a.rfind("--type=", 0) == 0; });
    if (testing_support::process_name(process.pid) == "chromium" && !helper) {
      browser_command_line = arguments;
    }
  }
  ASSERT_FALSE(browser_command_line.empty()) << "no browser process below the driver service";
  // chromedriver sorts the switches it passes on, so only their presence shows here.
  for (const std::string& argument : browser_launch_arguments(BrowserMode::Headless)) {
    EXPECT_NE(std::find(browser_command_line.begin(), browser_command_line.end(), argument), browser_command_line.end())
        << argument;
  }
  EXPECT_EQ(std::count(browser_command_line.begin(), browser_command_line.end(), "--start-maximized"), 1);
}

TEST_F(SignedIn, ALiveSessionIsReusedWhateverTheHeadlessChoice) {
  const auto driver = shared_automation->units->browser.driver();
  const auto wait = shared_automation->units->browser.wait();
  const auto service = shared_automation->units->browser.driver_service_pid();
  // The live session is headless, yet asking for a windowed one must leave it as it is: the same
  // driver, wait and service process, and nothing logged.
  shared_automation->units->browser.ensure_browser(BrowserMode::Windowed);
  EXPECT_EQ(shared_automation->units->browser.driver(), driver);
  EXPECT_EQ(shared_automation->units->browser.wait(), wait);
  EXPECT_EQ(shared_automation->units->browser.driver_service_pid(), service);
  EXPECT_EQ(wait->timeout(), 30s);
  EXPECT_TRUE(shared_automation->units->browser.session_is_alive());
  EXPECT_TRUE(shared_log.take().empty());
}

TEST_F(SignedIn, AReportTabIsFoundByExactTitleAddressOrResultMarker) {
  struct TabCase {
    std::string url;
    std::string title;
  };
  // Each case can be recognised by one thing alone: the exact title on a home address, the
  // criteria address under another title, or a result address under another title.
  const TabCase cases[] = {
      {home_url() + "?by=title", "Employee Punch Report"},
      {shared_portal->criteria_url(), "Criteria"},
      {shared_portal->base_url() + "pyrPunch.cfm?start=03-04-2024&end=03-10-2024", "Result"},
  };
  for (const TabCase& tab : cases) {
    // Run again by hand so that each case starts with one tab and an empty log.
    SetUp();
    // A title that merely starts with the report's name must be passed over.
    show_in_current_tab(home_url(), "Employee Punch Report for March");
    open_tab(tab.url, tab.title);
    // Selects the first tab again, so that ending on the report tab proves the search switched to
    // it.
    shared_automation->units->browser.driver()->switch_to_window(
        shared_automation->units->browser.driver()->window_handles().front());

    shared_automation->focus_existing_report_tab_or_open();
    const auto driver = shared_automation->units->browser.driver();
    EXPECT_EQ(driver->current_url(), tab.url);
    EXPECT_EQ(driver->window_handles().size(), 2u);
    const std::vector<std::string> expected{
        "Checking tab: title=Employee Punch Report for March | url=" + home_url(),
        "Checking tab: title=" + tab.title + " | url=" + tab.url,
        "Using existing Employee Punch page/tab.",
    };
    EXPECT_EQ(shared_log.take(), expected);
  }
}

TEST_F(SignedIn, WithoutAReportTabTheCriteriaTabIsOpenedFromTheLastTabAndThenReused) {
  const std::string second = home_url() + "?tab=second";
  open_tab(second, "Second");
  shared_automation->focus_existing_report_tab_or_open();
  const auto driver = shared_automation->units->browser.driver();
  const std::vector<std::string> opened{
      "Checking tab: title=ROSNET Back Office | url=" + home_url(),
      "Checking tab: title=Second | url=" + second,
      "Opening Employee Punch Report criteria page...",
      "Punch criteria tab title: Employee Punch Report",
      "Punch criteria URL: " + shared_portal->criteria_url(),
  };
  EXPECT_EQ(shared_log.take(), opened);
  EXPECT_EQ(driver->window_handles().size(), 3u);
  // The second tab was the last and current one, and it is the opener: the criteria page was
  // opened from there.
  EXPECT_EQ(driver->execute_script("return window.opener.location.href;"), second);

  // Leaves the criteria tab, so that the second call has to find it again.
  driver->switch_to_window(driver->window_handles().front());
  shared_automation->focus_existing_report_tab_or_open();
  EXPECT_EQ(driver->window_handles().size(), 3u);
  EXPECT_EQ(driver->current_url(), shared_portal->criteria_url());
  const auto reused = shared_log.take();
  // Three tabs are checked, the criteria tab being the third, and one more line says that it is
  // used.
  ASSERT_EQ(reused.size(), 4u);
  EXPECT_EQ(reused.back(), "Using existing Employee Punch page/tab.");
}

TEST_F(SignedIn, OfSeveralReportTabsTheFirstIsUsed) {
  // Both tabs match by title, and their addresses differ by the fields variant, which tells them
  // apart.
  show_in_current_tab(shared_portal->criteria_url(), "Employee Punch Report");
  open_tab(shared_portal->criteria_url({.fields = "label"}), "Employee Punch Report");
  shared_automation->focus_existing_report_tab_or_open();
  EXPECT_EQ(shared_automation->units->browser.driver()->current_url(), shared_portal->criteria_url());
  // One check and the outcome: the search stops at the first match and does not look at the second
  // tab.
  EXPECT_EQ(shared_log.take().size(), 2u);
}

}  // namespace
}  // namespace punchtally
