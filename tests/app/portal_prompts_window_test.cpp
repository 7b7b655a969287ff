// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's steps when the portal raises a browser prompt (an alert, a
// confirm, "leave this page?") and when the browser went between two steps:
// real chromium and chromedriver against the stand-in portal's prompt
// designs.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "process/process_tree.h"
#include "support/stand_in_portal_addresses.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string LOGGED_IN = "ROSNET login completed.";
const std::string READY = "Employee Punch Report page is open.";
// The \x bytes are curly quotes in UTF-8. A \x escape takes in all hex digits that follow, so a
// quoted text that begins with A to F needs the literal split after the opening quote.
const std::string RANGE_REFUSED =
    "The portal said: \xE2\x80\x9CThe date range cannot be longer than 31 days. Please choose a shorter range."
    "\xE2\x80\x9D Check the dates and press \"3) Run Export\" again.";
const std::string BROWSER_CLOSED = "The browser window was closed. Press \"1) Login\" to open it and sign in again.";

// Ends in a newline, so that adding ACCEPTED or DISMISSED gives two neighbouring log lines: a
// search for the sum fails if anything was logged between prompt and answer.
std::string prompt_line(const std::string& text) {
  return "The portal showed a browser prompt: \xE2\x80\x9C" + text + "\xE2\x80\x9D\n";
}
const std::string ACCEPTED = "Accepted the prompt: it answers the step that was asked for.\n";
const std::string DISMISSED = "Dismissed the prompt.\n";

// A signed-in window on a stand-in portal of one prompt design.
class PromptWindow {
 public:
  explicit PromptWindow(const std::string& prompt)
      : window_(test_support::stand_in_portal_addresses(portal_, {.prompt = prompt})) {}

  WindowUnderTest& window() { return window_; }

  // The last dialog's title and text after the button's task, or a failure.
  ShownDialog press(const char* button) {
    // The dialogs pile up over the whole session, so the count from before the click tells a new
    // dialog from the last step's. ASSERT cannot be used in a function that returns a value; an
    // empty ShownDialog goes back instead, and the caller's comparison fails as well.
    const std::size_t before = window_.dialogs.size();
    window_.button(button)->click();
    EXPECT_TRUE(window_.wait_idle());
    if (window_.dialogs.size() <= before) {
      ADD_FAILURE() << "no dialog after " << button << "\n" << window_.log_text();
      return {};
    }
    return window_.dialogs.back();
  }

  ShownDialog sign_in() {
    const WindowFields inputs = window_.inputs();
    inputs.username_var.set(std::string(test_support::DEMO_USER));
    inputs.password_var.set(std::string(test_support::DEMO_PASSWORD));
    inputs.headless_var.set(true);
    return press("1) Login");
  }

  ShownDialog export_range(const std::string& start, const std::string& end) {
    const WindowFields inputs = window_.inputs();
    inputs.start_date_var.set(start);
    inputs.end_date_var.set(end);
    inputs.output_var.set(folder_.filePath("prompted.docx").toStdString());
    return press("3) Run Export");
  }

 private:
  // Declared before window_, whose initializer uses it: members are built in this order and torn
  // down in reverse, so the portal outlives the window that talks to it.
  test_support::StandInPortal portal_;
  WindowUnderTest window_;
  QTemporaryDir folder_;
};

// Each design's prompt, what the step the person asked for answers it
// with, and how the step ends.
struct PromptCase {
  const char* name;
  const char* prompt;
  // The step after the sign-in, or none when the prompt is the sign-in's.
  const char* button;
  const char* text;
  std::string answer;
  // For an export the text stays empty here, since the real one names a file in a temporary
  // folder; the test checks its beginning instead.
  ShownDialog ends;
};

TEST(PortalPromptsThroughTheWindow, EachPromptIsLoggedAndAnsweredAndTheStepEndsAsThePortalMeant) {
  const PromptCase cases[] = {
      {"an alert after the sign-in informs",
       "expiry",
       nullptr,
       "Your password expires in 3 days. Change it under My Account before then.",
       ACCEPTED,
       {DialogKind::Information, "Logged In", LOGGED_IN}},
      {"a confirm of the sign-in is accepted",
       "confirm-sign-in",
       nullptr,
       "This computer is not known to the portal. Sign in anyway?",
       ACCEPTED,
       {DialogKind::Information, "Logged In", LOGGED_IN}},
      {"a confirm while the dates are typed is dismissed",
       "remember-range",
       "3) Run Export",
       "Remember this date range for next time?",
       DISMISSED,
       {DialogKind::Information, "Success", ""}},
      {"a confirm before the report runs is accepted",
       "confirm-run",
       "3) Run Export",
       "Running this report can take a minute. Continue?",
       ACCEPTED,
       {DialogKind::Information, "Success", ""}},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.name);
    PromptWindow session(c.prompt);
    ShownDialog ended = session.sign_in();
    if (c.button != nullptr) {
      ASSERT_EQ(ended.title, "Logged In") << session.window().log_text();
      // The button is a const char*, so one side has to be a std::string: == on two pointers would
      // compare addresses. The export goes through export_range because it needs dates and an
      // output path.
      ended = c.button == std::string("3) Run Export") ? session.export_range("03-04-2024", "03-10-2024")
                                                       : session.press(c.button);
    }
    const std::string log = session.window().log_text();
    EXPECT_EQ(ended.title, c.ends.title) << log;
    if (c.ends.title == "Success") {
      EXPECT_TRUE(ended.text.starts_with("Done. Exported 31 row(s) to:\n")) << ended.text;
    } else {
      EXPECT_EQ(ended, c.ends) << log;
    }
    EXPECT_TRUE(has(log, prompt_line(c.text) + c.answer)) << log;
  }
}

TEST(PortalPromptsThroughTheWindow, ARangeThePortalRefusesByAlertEndsInItsWordsAndTheBrowserStaysUsable) {
  PromptWindow session("range-check");
  ASSERT_EQ(session.sign_in().title, "Logged In");
  // March 1 to April 15 is 31 + 15 = 46 days, over the 31 the portal allows; the range tried after
  // it has 7.
  EXPECT_EQ(session.export_range("03-01-2024", "04-15-2024"), (ShownDialog{DialogKind::Error, "Error", RANGE_REFUSED}))
      << session.window().log_text();
  const std::string log = session.window().log_text();
  EXPECT_TRUE(has(log, prompt_line("The date range cannot be longer than 31 days. Please choose a shorter range.")))
      << log;
  EXPECT_FALSE(has(log, "Trying submit path: press ENTER")) << "the same check would refuse every way" << log;
  // The dates put right, the same browser exports.
  const ShownDialog fixed = session.export_range("03-04-2024", "03-10-2024");
  EXPECT_EQ(fixed.title, "Success") << session.window().log_text();
}

TEST(PortalPromptsThroughTheWindow, ASignInThePortalRefusesByAlertEndsInItsWords) {
  PromptWindow session("closed-sign-in");
  EXPECT_EQ(session.sign_in(), (ShownDialog{DialogKind::Error, "Error",
                                            "The portal said: \xE2\x80\x9CSign-in is closed for maintenance until 6 "
                                            "AM.\xE2\x80\x9D Do what it asks, then press \"1) Login\" again."}))
      << session.window().log_text();
}

TEST(PortalPromptsThroughTheWindow, AReportPageThatAsksBeforeItIsLeftDoesNotStopTheExport) {
  PromptWindow session("leave");
  ASSERT_EQ(session.sign_in().title, "Logged In");
  // Run twice in one browser, so that the second export starts from whatever page the first one
  // left open.
  EXPECT_EQ(session.export_range("03-04-2024", "03-10-2024").title, "Success") << session.window().log_text();
  EXPECT_EQ(session.export_range("03-04-2024", "03-10-2024").title, "Success") << session.window().log_text();
}

// The ways a browser goes between two steps: its window closed (the only
// tab, through WebDriver's Close Window), or its processes killed while the
// driver service lives on.
struct GoneCase {
  const char* name;
  std::function<void(PortalUnits&)> end_browser;
};

void close_the_window(PortalUnits& units) { units.browser.driver()->close_window(); }

void kill_the_browser(PortalUnits& units) {
  const std::optional<process::ProcessId> service = units.browser.driver_service_pid();
  ASSERT_TRUE(service.has_value());
  const std::vector<process::ProcessId> browser = process::list_descendants(*service);
  // With an empty list nothing would be killed, and the steps that follow would run against a
  // living browser.
  ASSERT_FALSE(browser.empty());
  for (const process::ProcessId& part : browser) process::kill_process(part);
  // Waits until the killed processes are gone, so that the next step cannot still reach a browser
  // on its way out.
  EXPECT_TRUE(process::wait_for_exit(browser, std::chrono::seconds(10)).empty());
}

TEST(PortalPromptsThroughTheWindow, ABrowserGoneBetweenStepsIsNamedAndTheNextSignInOpensANewOne) {
  const GoneCase ways[] = {{"window closed", close_the_window}, {"browser killed", kill_the_browser}};
  for (const GoneCase& way : ways) {
    for (const char* button : {"2) Open Punch Report", "3) Run Export"}) {
      SCOPED_TRACE(std::string(way.name) + ", then " + button);
      PromptWindow session("");
      ASSERT_EQ(session.sign_in().title, "Logged In");
      way.end_browser(*session.window().portal());
      // Drops the sign-in's lines, so that what is found below was logged after the browser went.
      session.window().log_box()->clear();
      const ShownDialog gone = button == std::string("3) Run Export") ? session.export_range("03-04-2024", "03-10-2024")
                                                                      : session.press(button);
      const std::string log = session.window().log_text();
      EXPECT_EQ(gone, (ShownDialog{DialogKind::Error, "Error", BROWSER_CLOSED})) << log;
      // The driver's own words stay in the log, after the message.
      EXPECT_TRUE(has(log, "\nERROR: " + BROWSER_CLOSED + "\n")) << log;
      // The searched text stops at the namespace, so it does not tie the test to one WebDriver
      // error for both ways of ending the browser.
      EXPECT_TRUE(has(log, "caused by\n  punchtally::webdriver::")) << log;
      // Still the same window, whose old browser is gone: the sign-in has to open another, and
      // opening the report page shows that the new one works.
      EXPECT_EQ(session.sign_in(), (ShownDialog{DialogKind::Information, "Logged In", LOGGED_IN}))
          << session.window().log_text();
      EXPECT_EQ(session.press("2) Open Punch Report"), (ShownDialog{DialogKind::Information, "Ready", READY}))
          << session.window().log_text();
    }
  }
}

}  // namespace
}  // namespace punchtally::app_test
