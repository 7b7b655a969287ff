// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window says when the portal speaks through its pages: a sign-in
// page's own message, a page that asks for something else after the
// password, a result page that found no punches, and a notice laid over the
// pages. Real chromium and chromedriver, headless, against the stand-in
// portal; the messages are checked against written-out texts.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "support/stand_in_portal_addresses.h"
#include "webdriver/locator.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

// A sign-in with the demo account that ends in an error, in a headless
// browser; the sign-in answers with the page's words, not after the 40 s
// wait for a refused sign-in.
struct SignInCase {
  const char* name;
  test_support::PortalVariants variants;
  std::string error;
  // What the portal asks, as the log quotes it; empty when it asks nothing.
  std::string asks;
};

class SignInThroughWindow : public testing::TestWithParam<SignInCase> {};

TEST_P(SignInThroughWindow, EndsInTheErrorThatQuotesThePortal) {
  const SignInCase& tried = GetParam();
  test_support::StandInPortal portal;
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal, tried.variants));
  ASSERT_TRUE(window.sign_in_to_demo_portal()) << window.log_text();
  ASSERT_EQ(window.dialogs, (std::vector<ShownDialog>{{DialogKind::Error, "Error", tried.error}})) << window.log_text();
  EXPECT_FALSE(window.log_has("Logged in")) << window.log_text();
  if (!tried.asks.empty()) {
    EXPECT_TRUE(window.log_has("The portal asks: " + tried.asks)) << window.log_text();
    // Headless, the browser stops at the page: the next sign-in opens one
    // with a window.
    EXPECT_FALSE(window.portal()->browser.has_browser());
  }
}

const std::string PASSWORD_EXPIRED =
    "\u201cChange your password\nYour password has expired. Passwords are changed every 90 days. Choose a new "
    "password to continue.\u201d";
const std::string TERMS = "\u201cTerms of use\nThe terms of use have changed. Read and accept them to continue.\u201d";

std::string headless_asks(const std::string& asks) {
  return "The portal did not finish the sign-in. It asks: " + asks +
         "\n\nA browser run headless has no window to answer it in, so the browser was closed. Untick \"Run "
         "headless\" and press \"1) Login\" again.";
}

INSTANTIATE_TEST_SUITE_P(
    PortalAnswers, SignInThroughWindow,
    testing::Values(SignInCase{"LockedAccount",
                               {.account = "locked"},
                               "The portal did not sign in. The portal said: \u201cThis account is locked after too "
                               "many failed sign-ins. Contact your administrator to unlock it.\u201d",
                               ""},
                    SignInCase{"PasswordExpired",
                               {.account = "password-expired"},
                               headless_asks(PASSWORD_EXPIRED),
                               PASSWORD_EXPIRED},
                    SignInCase{"TermsToAccept", {.account = "terms"}, headless_asks(TERMS), TERMS}),
    [](const testing::TestParamInfo<SignInCase>& tried) { return std::string(tried.param.name); });

// A wrong password that the sign-in page answers in words: the error quotes
// them and says what to do, since they leave no doubt.
TEST(SignInThroughWindow, AWrongPasswordIsAnsweredInThePortalsWords) {
  test_support::StandInPortal portal;
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal));
  const WindowFields inputs = window.inputs();
  inputs.username_var.set(std::string(test_support::DEMO_USER));
  inputs.password_var.set("not-the-demo-password");
  inputs.headless_var.set(true);
  window.button("1) Login")->click();
  ASSERT_TRUE(window.wait_idle()) << window.log_text();
  EXPECT_EQ(window.dialogs,
            (std::vector<ShownDialog>{{DialogKind::Error, "Error",
                                       "The portal did not sign in. The portal said: \u201cThe user name or password "
                                       "is not correct.\u201d\n\nCheck the user name and password and press \"1) "
                                       "Login\" again."}}))
      << window.log_text();
}

// A range in which nobody punched: the error says so in the portal's words
// and names the dates asked for, whether the page says it at once or after
// "Loading report...".
TEST(ExportThroughWindow, AResultWithoutPunchesIsToldInThePortalsWordsWithTheDatesAskedFor) {
  test_support::StandInPortal portal;
  QTemporaryDir folder;
  for (const char* design : {"no-punches", "late-no-punches"}) {
    SCOPED_TRACE(design);
    WindowUnderTest window(test_support::stand_in_portal_addresses(portal, {.design = design}));
    ASSERT_TRUE(window.sign_in_to_demo_portal()) << window.log_text();
    const WindowFields inputs = window.inputs();
    inputs.start_date_var.set("01-01-2024");
    inputs.end_date_var.set("01-07-2024");
    inputs.output_var.set(folder.filePath("none.docx").toStdString());
    window.button("3) Run Export")->click();
    ASSERT_TRUE(window.wait_idle()) << window.log_text();
    ASSERT_EQ(window.dialogs.size(), 2u) << window.log_text();
    EXPECT_EQ(window.dialogs[1],
              (ShownDialog{DialogKind::Error, "Error",
                           "The portal has no report for the dates asked for, 01-01-2024 to 01-07-2024. The portal "
                           "said: \u201cNo punches found\nNo punches were recorded for 01-01-2024 \u2013 "
                           "01-07-2024.\u201d"}))
        << window.log_text();
    EXPECT_FALSE(QFile::exists(folder.filePath("none.docx")));
    // Told as soon as the page stood still, not after the watch's 20 s.
    EXPECT_FALSE(window.log_has("Post-submit URL: ")) << window.log_text();
  }
}

// A notice laid over the sign-in and criteria pages: the log names it, the
// export writes the document as without it, and the notice is still there,
// never answered on the person's behalf.
TEST(ExportThroughWindow, ANoticeOverThePagesDoesNotStopTheExport) {
  test_support::StandInPortal portal;
  QTemporaryDir folder;
  WindowUnderTest window(test_support::stand_in_portal_addresses(
      portal, {.submit = "nearby-button", .result = "new-tab", .notice = "session"}));
  ASSERT_TRUE(window.sign_in_to_demo_portal()) << window.log_text();
  ASSERT_EQ(window.dialogs.size(), 1u) << window.log_text();
  EXPECT_EQ(window.dialogs[0].title, "Logged In") << window.log_text();
  const std::string output = folder.filePath("covered.docx").toStdString();
  ASSERT_TRUE(window.export_sample_week(output));
  ASSERT_EQ(window.dialogs.size(), 2u) << window.log_text();
  EXPECT_EQ(window.dialogs[1],
            (ShownDialog{DialogKind::Information, "Success", "Done. Exported 31 row(s) to:\n" + output}))
      << window.log_text();
  const std::string layer =
      "A layer covers the page: \u201cSession notice\nThe back office will be down for maintenance on Sunday from 1 "
      "AM to 3 AM.\nContinue\u201d. ";
  EXPECT_TRUE(window.log_has(layer + "Filling the field without clicking it.")) << window.log_text();
  EXPECT_TRUE(window.log_has(layer + "Pressing the button without clicking through it.")) << window.log_text();
  // The criteria tab stays open beside the result's: its notice is still up.
  const auto session = window.portal()->browser.driver();
  std::size_t notices = 0;
  for (const std::string& handle : session->window_handles()) {
    session->switch_to_window(handle);
    if (session->current_url().find("/Report/Select/115") == std::string::npos) continue;
    notices += session->find_elements(webdriver::by_id("notice")).size();
  }
  EXPECT_EQ(notices, 1u);
}

}  // namespace
}  // namespace punchtally::app_test
