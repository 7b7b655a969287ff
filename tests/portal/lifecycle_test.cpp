// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/captions.h"
#include "portal/browser_session.h"
#include "portal/log_capture.h"
#include "portal/portal_error.h"
#include "portal/rosnet_automation.h"
#include "process/process_tree.h"
#include "support/stand_in_portal_addresses.h"
#include "support/wired_automation.h"
#include "webdriver/errors.h"
#include "webdriver_support/own_processes.h"

namespace punchtally {
namespace {

using test_support::WiredAutomation;

using namespace std::chrono_literals;
using test_support::LogCapture;

// Each test runs a browser of its own and checks that none of its processes
// is left once the browser is closed.
class BrowserLifecycle : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Called before the portal or any browser starts, so that it is in force for every process the
    // tests later look for.
    testing_support::adopt_orphans();
    shared_portal = std::make_unique<test_support::StandInPortal>();
  }
  static void TearDownTestSuite() { shared_portal.reset(); }

  WiredAutomation& automation(const std::string& login_variant = "", const std::string& account_variant = "") {
    automation_ = std::make_unique<WiredAutomation>(
        log_.sink(), window_captions(),
        test_support::stand_in_portal_addresses(*shared_portal, {.login = login_variant, .account = account_variant}));
    return *automation_;
  }

  // Every process below this test program except the stand-in portal has ended.
  static bool no_browser_left() {
    auto processes = testing_support::own_descendants();
    // The portal is a descendant too and outlives every test; left in the list, it would use up
    // the 2 s wait and be reported as a leftover.
    std::erase_if(processes, [](const process::ProcessId& p) { return p.pid == shared_portal->pid(); });
    const auto left = process::wait_for_exit(processes, 2s);
    for (const process::ProcessId& process : left) {
      ADD_FAILURE() << "left running: " << process.pid << " " << testing_support::process_name(process.pid);
    }
    return left.empty();
  }

  static void expect_no_session(const WiredAutomation& automation) {
    EXPECT_EQ(automation.units->browser.driver(), nullptr);
    EXPECT_EQ(automation.units->browser.wait(), nullptr);
    EXPECT_FALSE(automation.units->browser.driver_service_pid().has_value());
  }

  static inline std::unique_ptr<test_support::StandInPortal> shared_portal;
  LogCapture log_;
  std::unique_ptr<WiredAutomation> automation_;
};

TEST_F(BrowserLifecycle, ABrowserThatWentAwayIsForgottenAndReplaced) {
  WiredAutomation& rosnet = automation();
  rosnet.units->browser.ensure_browser(BrowserMode::Headless);
  const std::weak_ptr<webdriver::Session> old_driver = rosnet.units->browser.driver();
  const auto old_service = rosnet.units->browser.driver_service_pid().value();
  for (const process::ProcessId& process : process::list_descendants(old_service)) {
    if (testing_support::process_name(process.pid) == "chromium") {
      process::kill_process(process);
    }
  }
  process::wait_for_exit(process::list_descendants(old_service), 5s);
  EXPECT_FALSE(rosnet.units->browser.session_is_alive());
  EXPECT_EQ(rosnet.units->browser.driver(), old_driver.lock());

  rosnet.units->browser.ensure_browser(BrowserMode::Headless);
  // Nothing holds the forgotten session any more, so its driver service was stopped.
  EXPECT_TRUE(old_driver.expired());
  EXPECT_FALSE(process::is_running(old_service));
  EXPECT_TRUE(rosnet.units->browser.session_is_alive());
  ASSERT_TRUE(rosnet.units->browser.driver_service_pid().has_value());
  EXPECT_NE(*rosnet.units->browser.driver_service_pid(), old_service);
  EXPECT_TRUE(log_.take().empty());

  rosnet.close_browser();
  EXPECT_TRUE(no_browser_left());
}

TEST_F(BrowserLifecycle, ClosingTwiceLeavesNothingAndOnlySaysSoTheSecondTime) {
  WiredAutomation& rosnet = automation();
  rosnet.units->browser.ensure_browser(BrowserMode::Headless);
  ASSERT_FALSE(process::list_descendants(rosnet.units->browser.driver_service_pid().value()).empty());
  // The program's page-load limit reaches the driver service with the launch.
  constexpr webdriver::SessionEndpoint GET_TIMEOUTS{"Get Timeouts", webdriver::HttpMethod::Get,
                                                    "/session/{sessionId}/timeouts"};
  EXPECT_EQ(rosnet.units->browser.driver()->command(GET_TIMEOUTS).at("pageLoad"), 30'000);
  rosnet.close_browser();
  EXPECT_EQ(log_.take(), std::vector<std::string>{"Browser closed."});
  expect_no_session(rosnet);
  EXPECT_TRUE(no_browser_left());

  rosnet.close_browser();
  EXPECT_EQ(log_.take(), std::vector<std::string>{"Browser is already closed."});
}

TEST_F(BrowserLifecycle, ClosingAfterTheDriverServiceDiedLogsTheErrorAndClearsTheSession) {
  WiredAutomation& rosnet = automation();
  rosnet.units->browser.ensure_browser(BrowserMode::Headless);
  process::stop_process_tree(rosnet.units->browser.driver_service_pid().value(), 3s);
  rosnet.close_browser();
  const auto lines = log_.take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.front().rfind("Error closing browser cleanly: ", 0), 0u) << lines.front();
  EXPECT_NE(lines.front().find("did not answer"), std::string::npos) << lines.front();
  expect_no_session(rosnet);
  EXPECT_TRUE(no_browser_left());
}

TEST_F(BrowserLifecycle, ClosingWhileATaskRunsLeavesTheTaskTheOldSessionOrNone) {
  WiredAutomation& rosnet = automation();
  rosnet.units->browser.ensure_browser(BrowserMode::Headless);
  std::atomic<int> commands = 0;
  std::atomic<bool> task_ended = false;
  std::string outcome;
  std::thread task([&] {
    for (;;) {
      const auto driver = rosnet.units->browser.driver();
      if (!driver) {
        outcome = "no session";
        task_ended = true;
        return;
      }
      try {
        driver->title();
        ++commands;
      } catch (const webdriver::WebDriverError&) {
        outcome = "the old session failed";
        task_ended = true;
        return;
      }
    }
  });
  // A few commands show the task at work; a task that ended first, or a
  // browser that answers none within the generous deadline, fails the test.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (commands < 3 && !task_ended && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  const bool at_work = commands >= 3 && !task_ended;
  rosnet.close_browser();
  task.join();
  EXPECT_TRUE(at_work) << commands << " commands before the close; " << outcome;
  EXPECT_TRUE(outcome == "no session" || outcome == "the old session failed") << outcome;
  EXPECT_EQ(log_.take(), std::vector<std::string>{"Browser closed."});
  EXPECT_TRUE(no_browser_left());
}

// The browser session is a unit of its own: launched, probed and closed
// without the rest of the automation, it leaves nothing.
TEST_F(BrowserLifecycle, ABrowserSessionOnItsOwnLaunchesOnceAndClosesWithNothingLeft) {
  std::vector<TaskStep> steps;
  BrowserSession browser(PortalNarration(
                             log_.sink(), [&steps](TaskStep begun) { steps.push_back(begun); }, window_captions()),
                         {.browser_binary = test_support::stand_in_portal_addresses(*shared_portal).browser_binary});
  EXPECT_FALSE(browser.has_browser());
  EXPECT_FALSE(browser.session_is_alive());
  EXPECT_THROW(browser.open_state(), BrowserNotOpenError);

  browser.ensure_browser(BrowserMode::Headless);
  const auto first = browser.state();
  EXPECT_TRUE(browser.has_browser());
  EXPECT_TRUE(browser.session_is_alive());
  EXPECT_EQ(first->mode, BrowserMode::Headless);
  // A session that answers is kept, in the mode it was launched in.
  browser.ensure_browser(BrowserMode::Windowed);
  EXPECT_EQ(browser.state(), first);
  EXPECT_EQ(browser.open_state()->driver, first->driver);

  browser.close_browser();
  EXPECT_EQ(log_.take(), std::vector<std::string>{"Browser closed."});
  // The tasks that use the session announce the steps; it announces none.
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(browser.has_browser());
  EXPECT_EQ(browser.driver(), nullptr);
  EXPECT_FALSE(browser.driver_service_pid().has_value());
  EXPECT_TRUE(no_browser_left());
}

TEST_F(BrowserLifecycle, SignInWithoutANextStepWaitsOutEveryCandidate) {
  WiredAutomation& rosnet = automation("one-page");
  const auto started = std::chrono::steady_clock::now();
  rosnet.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD), BrowserMode::Headless);
  EXPECT_GE(std::chrono::steady_clock::now() - started, 9s);
  const auto lines = log_.take();
  EXPECT_FALSE(test_support::any_line_contains(lines, "Clicked Next button."));
  EXPECT_EQ(lines.back(), "Logged in page title: ROSNET Back Office");
  rosnet.close_browser();
  EXPECT_TRUE(no_browser_left());
}

TEST_F(BrowserLifecycle, ALaterCandidateDoesTheNextStepWhenAnEarlierOneIsHiddenOrAbsent) {
  // hidden-next: the first "Next" button is hidden, so "Continue" does the step;
  // signin-step: only the third candidate, "Sign in" with a small "in", matches.
  for (const std::string variant : {"hidden-next", "signin-step"}) {
    WiredAutomation& rosnet = automation(variant);
    rosnet.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD), BrowserMode::Headless);
    const auto lines = log_.take();
    EXPECT_TRUE(test_support::any_line_contains(lines, "Clicked Next button.")) << variant;
    EXPECT_EQ(lines.back(), "Logged in page title: ROSNET Back Office") << variant;
    rosnet.close_browser();
  }
  EXPECT_TRUE(no_browser_left());
}

// Boxes that hold another sign-in's words are typed over, not added to: the
// portal refuses "former.managerdemo.manager".
TEST_F(BrowserLifecycle, TheSignInTypesOverWhatTheBoxesAlreadyHold) {
  RosnetAutomation& rosnet = automation("remembered");
  rosnet.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD), BrowserMode::Headless);
  EXPECT_EQ(log_.take().back(), "Logged in page title: ROSNET Back Office");
  rosnet.close_browser();
  EXPECT_TRUE(no_browser_left());
}

// A portal that answers a wrong password with its sign-in page again and no
// message of its own.
TEST_F(BrowserLifecycle, AWrongPasswordEndsInTheTimeOutWithTheBrowserLeftOpen) {
  WiredAutomation& rosnet = automation("", "quiet-refusal");
  const std::string wrong_password = "not-the-demo-password";
  try {
    rosnet.login(std::string(test_support::DEMO_USER), wrong_password, BrowserMode::Headless);
    ADD_FAILURE() << "signed in with a wrong password";
  } catch (const SignInRefusedError& error) {
    EXPECT_STREQ(error.what(),
                 "The portal still shows its sign-in page 40 s after signing in, so the user name or password was "
                 "probably not accepted. Check them and press \"1) Login\" again.");
  }
  const auto lines = log_.take();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Waiting for login to complete...");
  EXPECT_FALSE(test_support::any_line_contains(lines, wrong_password));
  EXPECT_TRUE(rosnet.units->browser.session_is_alive());
  EXPECT_NE(rosnet.units->browser.driver()->title().find("Login"), std::string::npos);
  rosnet.close_browser();
  EXPECT_TRUE(no_browser_left());
}

}  // namespace
}  // namespace punchtally
