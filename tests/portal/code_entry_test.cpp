// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A person types the verification code in the browser window while the
// sign-in waits: the sign-in goes on once the code page is gone, never says
// "Logged in" while it shows, and its wait ends on a wrong code's page only
// with the code, on "Close Browser", on the window's stop, or when its time
// runs out. The browsers have windows, so this runs on a virtual display.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/captions.h"
#include "error/stop_error.h"
#include "portal/portal_error.h"
#include "portal/rosnet_automation.h"
#include "support/plan_order.h"
#include "support/stand_in_portal_addresses.h"
#include "support/wired_automation.h"
#include "webdriver/errors.h"

namespace punchtally {
namespace {

using test_support::WiredAutomation;

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view ASKS = "The portal asks for a verification code.";

// Collects the log and the steps, and tells when a line has come.
class Narration {
 public:
  LogSink sink() {
    return [this](const std::string& line) {
      const std::lock_guard lock(mutex_);
      lines_.push_back(line);
    };
  }
  StepSink steps() {
    return [this](TaskStep step) {
      const std::lock_guard lock(mutex_);
      steps_.push_back(step);
    };
  }
  bool has_line_starting(std::string_view start) {
    const std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [start](const std::string& l) { return l.starts_with(start); });
  }
  // Waits up to the deadline for such a line.
  bool wait_for_line(std::string_view start, std::chrono::seconds deadline = 90s) {
    const auto until = Clock::now() + deadline;
    while (!has_line_starting(start)) {
      if (Clock::now() >= until) return false;
      std::this_thread::sleep_for(50ms);
    }
    return true;
  }
  std::vector<std::string> take_lines() {
    const std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }
  std::vector<TaskStep> take_steps() {
    const std::lock_guard lock(mutex_);
    return std::exchange(steps_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<TaskStep> steps_;
};

// Types the code into the code page's box and sends it, as a person does.
void type_code(WiredAutomation& automation, std::string_view code) {
  const auto session = automation.units->browser.driver();
  webdriver::Element box = session->find_element(webdriver::by_id("otp"));
  box.click();
  box.send_keys(std::string(code));
  session->find_element(webdriver::by_xpath("//button[contains(.,'Verify')]")).click();
}

void sign_in(WiredAutomation& automation) {
  automation.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                   BrowserMode::Windowed);
}

std::size_t index_of(const std::vector<std::string>& lines, std::string_view start) {
  return static_cast<std::size_t>(
      std::find_if(lines.begin(), lines.end(), [start](const std::string& l) { return l.starts_with(start); }) -
      lines.begin());
}

class CodeEntry : public testing::Test {
 protected:
  static void SetUpTestSuite() { shared_portal = std::make_unique<test_support::StandInPortal>(); }
  static void TearDownTestSuite() { shared_portal.reset(); }
  static inline std::unique_ptr<test_support::StandInPortal> shared_portal;
};

// The design whose code page has lost "Login" from its title, which a wait
// for the title alone took for a finished sign-in. One windowed browser;
// each sign-in asks for the code again, and the second gets a wrong code
// first, which shows the code page again while the wait goes on.
TEST_F(CodeEntry, TheSignInGoesOnOnceTheCodeIsTypedInTheBrowser) {
  Narration narration;
  WiredAutomation automation(narration.sink(), window_captions(),
                             test_support::stand_in_portal_addresses(*shared_portal, {.code = "one-time-code"}),
                             PortalLimits{}, narration.steps());
  for (const bool wrong_code_first : {false, true}) {
    SCOPED_TRACE(wrong_code_first ? "a wrong code first" : "the right code");
    std::atomic<bool> typed = false;
    std::thread person([&] {
      if (!narration.wait_for_line(ASKS)) return;
      std::this_thread::sleep_for(2s);
      if (wrong_code_first) {
        type_code(automation, "000000");
        std::this_thread::sleep_for(2s);
      }
      type_code(automation, test_support::DEMO_CODE);
      typed = true;
    });
    sign_in(automation);
    person.join();
    EXPECT_TRUE(typed);
    const std::vector<std::string> lines = narration.take_lines();
    // A wrong code's page may be seen between its loads: then the step is
    // announced again, and only the last announcement is followed by the
    // sign-in.
    const std::size_t first_ask = index_of(lines, ASKS);
    const auto last_ask =
        std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) { return line.starts_with(ASKS); });
    ASSERT_LT(first_ask, lines.size()) << testing::PrintToString(lines);
    ASSERT_GT(first_ask, 0u);
    EXPECT_EQ(lines[first_ask - 1], "Waiting for login to complete...");
    EXPECT_EQ(*last_ask,
              "The portal asks for a verification code. Enter it in the browser window; waiting up to 3 minutes...");
    ASSERT_EQ(last_ask - lines.rbegin(), 3) << testing::PrintToString(lines);
    const std::size_t done = lines.size() - 3;
    EXPECT_EQ(lines[done], "The verification step is done.");
    EXPECT_TRUE(lines[done + 1].starts_with("Logged in. Current URL: ")) << lines[done + 1];
    EXPECT_EQ(lines[done + 2], "Logged in page title: ROSNET Back Office");
    EXPECT_EQ(index_of(lines, "Logged in"), done + 1) << testing::PrintToString(lines);
    const std::vector<TaskStep> steps = narration.take_steps();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), TaskStep::EnteringCode);
    EXPECT_EQ(test_support::plan_departure(SIGN_IN_STEPS, steps, test_support::TaskEnd::Finished), std::nullopt);
  }
  automation.close_browser();
}

// A wait that runs out names itself; "Close Browser" and the window's stop
// each end the wait as soon as they come, which the shortened time a person
// has tells apart by its own error. One windowed browser.
TEST_F(CodeEntry, TheWaitEndsWhenItsTimeRunsOutOnCloseBrowserAndOnTheWindowsStop) {
  std::stop_source window_stop;
  Narration narration;
  WiredAutomation automation(narration.sink(), window_captions(),
                             test_support::stand_in_portal_addresses(*shared_portal, {.code = "label"}),
                             PortalLimits{.code_entry = 5s}, narration.steps(), window_stop.get_token());
  try {
    sign_in(automation);
    ADD_FAILURE() << "signed in without a code";
  } catch (const VerificationCodeError& error) {
    EXPECT_STREQ(error.what(),
                 "No verification code was entered in the browser window within 5 seconds. Press \"1) Login\" again "
                 "and type the code when the portal asks for it.");
  }
  EXPECT_TRUE(narration.has_line_starting(
      "The portal asks for a verification code. Enter it in the browser window; waiting up to 5 seconds..."));
  EXPECT_FALSE(narration.has_line_starting("Logged in"));
  narration.take_lines();

  // What the sign-in ended with when end_wait came as the code page showed.
  const auto ended_by = [&](const std::function<void()>& end_wait) {
    Clock::time_point asked = Clock::now();
    std::thread ender([&] {
      if (!narration.wait_for_line(ASKS)) return;
      asked = Clock::now();
      end_wait();
    });
    std::string outcome = "signed in";
    try {
      sign_in(automation);
    } catch (const CodeWaitEndedError& error) {
      outcome = error.what();
    } catch (const StopRequestedError& error) {
      outcome = error.what();
    }
    const Clock::time_point ended = Clock::now();
    ender.join();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(ended - asked);
    std::printf("the wait ended %lld ms after it was asked to end\n", static_cast<long long>(took.count()));
    EXPECT_FALSE(narration.has_line_starting("Logged in"));
    narration.take_lines();
    return outcome;
  };
  EXPECT_EQ(ended_by([&] { automation.end_code_wait(); }), "Stopped waiting for the verification code.");
  EXPECT_TRUE(automation.units->browser.session_is_alive()) << "the window closes the browser afterwards";
  EXPECT_EQ(ended_by([&] { window_stop.request_stop(); }), "The work was stopped before it ended.");
  automation.close_browser();
}

// A page that asks for something else than a code (a new password, terms
// to accept) has the same wait: it runs out with the portal's words, and
// the sign-in never says "Logged in" meanwhile. One windowed browser each.
TEST_F(CodeEntry, AWaitForAnAnswerToThePortalRunsOutInItsWords) {
  struct Case {
    const char* account;
    const char* asks;
  };
  for (const Case& tried :
       {Case{"password-expired",
             "\u201cChange your password\nYour password has expired. Passwords are changed every 90 days. Choose a "
             "new password to continue.\u201d"},
        Case{"terms", "\u201cTerms of use\nThe terms of use have changed. Read and accept them to continue.\u201d"}}) {
    SCOPED_TRACE(tried.account);
    Narration narration;
    WiredAutomation automation(narration.sink(), window_captions(),
                               test_support::stand_in_portal_addresses(*shared_portal, {.account = tried.account}),
                               PortalLimits{.code_entry = 3s}, narration.steps());
    try {
      sign_in(automation);
      ADD_FAILURE() << "signed in without an answer";
    } catch (const PortalAsksError& error) {
      EXPECT_EQ(error.what(),
                "The portal's question was not answered in the browser window within 3 seconds. It "
                "asks: " +
                    std::string(tried.asks) + "\n\nPress \"1) Login\" again and answer it in the browser window.");
    }
    const std::vector<std::string> lines = narration.take_lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "The portal asks: " + std::string(tried.asks) +
                            "\nAnswer it in the browser window; waiting up to 3 seconds..."),
              lines.end());
    EXPECT_EQ(index_of(lines, "Logged in"), lines.size());
    EXPECT_EQ(narration.take_steps().back(), TaskStep::AnsweringPortal);
    automation.close_browser();
  }
}

}  // namespace
}  // namespace punchtally
