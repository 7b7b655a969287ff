// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A portal that asks for a new password after the password, through the
// window with a browser that has a window: the log says what the portal
// asks in its words, the progress row says to answer it in the browser
// window, "Close Browser" is the one button offered meanwhile, and the
// sign-in goes on once the person has answered. Runs on a virtual display;
// the Qt window stays offscreen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/task_progress.h"
#include "support/stand_in_portal_addresses.h"
#include "webdriver/locator.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

constexpr const char* ASKS =
    "The portal asks: \u201cChange your password\nYour password has expired. Passwords are changed every 90 days. "
    "Choose a new password to continue.\u201d\nAnswer it in the browser window; waiting up to 3 minutes...";

TEST(PortalAsksThroughWindow, WaitsForThePersonToAnswerInTheBrowserOrForCloseBrowser) {
  test_support::StandInPortal portal;
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal, {.account = "password-expired"}));
  ASSERT_TRUE(window.sign_in_windowed_until(ASKS)) << window.log_text();
  ASSERT_TRUE(QTest::qWaitFor(
      [&window] {
        const auto* label = window.window->findChild<TaskProgress*>()->findChild<QLabel*>();
        return label->text() == "7 of 7: answer the portal in the browser window (waiting up to 3 minutes)";
      },
      10000));
  const std::vector<QPushButton*> buttons = window.action_buttons();
  EXPECT_FALSE(buttons[0]->isEnabled());
  EXPECT_TRUE(buttons[3]->isEnabled()) << "Close Browser ends the wait";
  EXPECT_FALSE(window.log_has("Logged in"));

  // Some seconds later, the person chooses a new password in the browser.
  QTest::qWait(2000);
  EXPECT_TRUE(window.busy());
  const auto session = window.portal()->browser.driver();
  for (const char* box : {"newPassword", "confirmPassword"}) {
    session->find_element(webdriver::by_id(box)).send_keys("a-new-demo-password");
  }
  session->find_element(webdriver::by_xpath("//button[contains(.,'Change password')]")).click();
  ASSERT_TRUE(window.wait_idle()) << window.log_text();
  EXPECT_EQ(window.dialogs,
            (std::vector<ShownDialog>{{DialogKind::Information, "Logged In", "ROSNET login completed."}}))
      << window.log_text();
  const std::string log = window.log_text();
  EXPECT_LT(log.find("The portal's question is answered."), log.find("Logged in. Current URL: ")) << log;

  // Asked again, "Close Browser" ends the wait without an error.
  window.portal()->browser.close_browser();
  ASSERT_TRUE(window.sign_in_windowed_until(ASKS)) << window.log_text();
  ASSERT_TRUE(QTest::qWaitFor([&buttons] { return buttons[3]->isEnabled(); }, 10000));
  buttons[3]->click();
  ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.portal()->browser.has_browser(); }, 60000))
      << window.log_text();
  ASSERT_TRUE(window.wait_idle());
  EXPECT_EQ(window.dialogs.size(), 1u) << window.log_text();
  const std::string tail = "Stopped waiting for the answer to the portal.\nBrowser closed.\n";
  const std::string closed_log = window.log_text();
  ASSERT_GE(closed_log.size(), tail.size());
  EXPECT_EQ(closed_log.substr(closed_log.size() - tail.size()), tail) << closed_log;
}

}  // namespace
}  // namespace punchtally::app_test
