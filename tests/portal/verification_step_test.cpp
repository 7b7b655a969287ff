// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A verification code asked after the password: which pages ask for one, and
// a headless browser, where nobody can type it, ending the sign-in at once.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/captions.h"
#include "portal/portal_error.h"
#include "portal/portal_units.h"
#include "portal/rosnet_automation.h"
#include "portal/sign_in_answer.h"
#include "portal/signed_in_browser.h"
#include "support/plan_order.h"
#include "support/stand_in_portal_addresses.h"

namespace punchtally {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct CodePage {
  const char* name;
  const char* html;
  bool asks_for_code;
};

void PrintTo(const CodePage& page, std::ostream* out) { *out << page.name; }

// Pages of the test's own: each way a portal names its code box, and the
// boxes beside code words that are no code box.
const CodePage CODE_PAGES[] = {
    {"OneTimeCodeToken", R"(<input id="c" autocomplete="one-time-code">)", true},
    {"TokenInCapitalsOnAPasswordBox", R"(<input id="c" type="password" autocomplete="off ONE-TIME-CODE">)", true},
    {"LabelledVerificationCode", R"(<label for="c">Verification code</label><input id="c">)", true},
    {"WrappedInItsLabel", R"(<label>Enter your security code <input type="tel"></label>)", true},
    {"Placeholder", R"(<input placeholder="One-time passcode">)", true},
    {"AriaLabel", R"(<input aria-label="one time code" type="number">)", true},
    {"AriaLabelledBy", R"(<span id="n">Authenticator app code</span><div><input aria-labelledby="n"></div>)", true},
    {"TextBesideTheBox", R"(<p>Type the authentication code from your app: <span><input></span></p>)", true},
    {"TokenOnAHiddenBox", R"(<input autocomplete="one-time-code" style="display:none">)", false},
    {"TokenOnAHiddenInput", R"(<input type="hidden" autocomplete="one-time-code" value="1">)", false},
    {"TokenOnADisabledBox", R"(<input autocomplete="one-time-code" disabled>)", false},
    {"TokenOnACheckbox", R"(<input type="checkbox" autocomplete="one-time-code">)", false},
    {"PromoCode", R"(<label for="c">Promo code</label><input id="c">)", false},
    {"ZipCode", R"(<input placeholder="Zip code">)", false},
    {"PasswordBesideACodeOffer",
     R"(<div><input type="password" placeholder="Password"> <a href="#">Sign in with a one-time code instead</a></div>)",
     false},
    {"SearchBox", R"(<input type="search" placeholder="Search reports">)", false},
    {"CodeWordsFarAbove",
     R"(<h1>Security code settings</h1><div><div><div><div><input placeholder="Store number"></div></div></div></div>)",
     false},
    {"NoInputAtAll", R"(<p>Enter the verification code we sent you.</p>)", false},
};

class VerificationStepPages : public test_support::SignedInBrowser, public testing::WithParamInterface<CodePage> {};

TEST_P(VerificationStepPages, AsksForACodeOnlyWithAVisibleBoxNamedForOne) {
  open_tab("about:blank");
  run_script("document.body.innerHTML = arguments[0];", nlohmann::json::array({GetParam().html}));
  EXPECT_EQ(read_sign_in_answer(driver()).asks_for_code, GetParam().asks_for_code);
}

INSTANTIATE_TEST_SUITE_P(Pages, VerificationStepPages, testing::ValuesIn(CODE_PAGES),
                         [](const testing::TestParamInfo<CodePage>& tested) { return std::string(tested.param.name); });

// The log lines and the time at which "Clicked sign in." came, and the steps
// announced.
class TimedLog {
 public:
  StepSink steps() {
    return [this](TaskStep step) {
      const std::lock_guard lock(mutex_);
      steps_.push_back(step);
    };
  }
  std::vector<TaskStep> announced() {
    const std::lock_guard lock(mutex_);
    return steps_;
  }
  LogSink sink() {
    return [this](const std::string& line) {
      const std::lock_guard lock(mutex_);
      lines_.push_back(line);
      if (line == "Clicked sign in.") clicked_ = Clock::now();
    };
  }
  std::vector<std::string> lines() {
    const std::lock_guard lock(mutex_);
    return lines_;
  }
  std::optional<Clock::time_point> clicked() {
    const std::lock_guard lock(mutex_);
    return clicked_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::optional<Clock::time_point> clicked_;
  std::vector<TaskStep> steps_;
};

// The message names the controls by the captions the automation was given,
// which are the window's.
TEST(VerificationStepHeadless, NamesTheControlsByTheCaptionsItWasGiven) {
  const test_support::StandInPortal portal;
  WindowCaptions captions = window_captions();
  captions.login = "Sign In";
  captions.run_headless = "No Window";
  RosnetAutomation automation(std::make_shared<PortalUnits>(
      [](const std::string&) {}, captions, test_support::stand_in_portal_addresses(portal, {.code = "label"})));
  try {
    automation.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                     BrowserMode::Headless);
    ADD_FAILURE() << "the headless sign-in did not fail";
  } catch (const VerificationCodeError& error) {
    EXPECT_EQ(std::string(error.what()),
              "The portal asks for a verification code, and a browser run headless has no window to type it in, so "
              "the browser was closed. Untick \"No Window\" and press \"Sign In\" again.");
  }
}

// Each of the stand-in's code designs makes its box known by one means only.
// Headless, nobody can type the code: the sign-in fails as soon as the code
// page shows, and the browser is closed so that the next sign-in opens one
// with a window. Closing it is part of the sign-in's failure, which announces
// no step of another task.
TEST(VerificationStepHeadless, FailsAtOnceWithWhatToDoAndClosesTheBrowser) {
  const test_support::StandInPortal portal;
  for (const char* design : {"one-time-code", "label", "placeholder", "nearby"}) {
    SCOPED_TRACE(design);
    TimedLog log;
    RosnetAutomation automation(std::make_shared<PortalUnits>(
        log.sink(), window_captions(), test_support::stand_in_portal_addresses(portal, {.code = design}),
        PortalLimits{}, log.steps()));
    std::string message;
    try {
      automation.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                       BrowserMode::Headless);
    } catch (const VerificationCodeError& error) {
      message = error.what();
    }
    const Clock::time_point failed = Clock::now();
    EXPECT_EQ(message,
              "The portal asks for a verification code, and a browser run headless has no window to type it in, so "
              "the browser was closed. Untick \"Run headless\" and press \"1) Login\" again.");
    const std::vector<std::string> lines = log.lines();
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
      return line.starts_with("Logged in");
    })) << testing::PrintToString(lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Browser closed.");
    EXPECT_FALSE(automation.has_browser());
    EXPECT_EQ(test_support::plan_departure(SIGN_IN_STEPS, log.announced(), test_support::TaskEnd::Failed),
              std::nullopt);
    // The message is due within 5 s of the code page, which comes after the
    // click; the title wait that a refused sign-in runs out is 40 s.
    ASSERT_TRUE(log.clicked().has_value());
    const auto after_click = std::chrono::duration_cast<std::chrono::milliseconds>(failed - *log.clicked());
    EXPECT_LT(after_click, 5s);
    std::printf("%s: failed %lld ms after the click\n", design, static_cast<long long>(after_click.count()));
  }
}

}  // namespace
}  // namespace punchtally
