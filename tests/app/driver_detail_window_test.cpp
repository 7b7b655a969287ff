// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What chromedriver says of a failure reaches the window's log after the
// error's message, and the text typed into an element, the password among
// such texts, never does: real chromium and chromedriver, signed in to the
// stand-in portal.
#include <gtest/gtest.h>

#include <string>

#include "support/stand_in_portal_addresses.h"
#include "webdriver/errors.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(DriverDetailThroughTheWindow, TheDriversTraceFollowsTheMessageAndTypedTextStaysOut) {
  test_support::StandInPortal portal;
  // Set once the window is made; its tasks start only later.
  const WindowUnderTest* under = nullptr;
  WindowTasks tasks = payroll_tasks();
  tasks.open_report = {"find_task", [&under](const TaskContext&) {
                         under->portal()->browser.driver()->find_element(webdriver::by_id("absent"));
                       }};
  tasks.close_browser = {"type_task", [&under](const TaskContext&) {
                           const auto session = under->portal()->browser.driver();
                           const webdriver::Element body = session->find_element(webdriver::by_tag_name("body"));
                           session->navigate("about:blank");
                           body.send_keys(std::string(test_support::DEMO_PASSWORD));
                         }};
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal), {}, tasks);
  under = &window;
  ASSERT_TRUE(window.sign_in_to_demo_portal());
  ASSERT_EQ(window.dialogs.size(), 1u) << window.log_text();
  window.log_box()->clear();

  window.button("2) Open Punch Report")->click();
  ASSERT_TRUE(window.wait_idle());
  ASSERT_EQ(window.dialogs.size(), 2u) << window.log_text();
  const std::string message = window.dialogs[1].text;
  EXPECT_TRUE(message.starts_with("no such element")) << message;
  const std::string found_log = window.log_text();
  EXPECT_EQ(found_log.rfind(
                "Opening the Employee Punch Report page...\nERROR: " + message + "\n\nDriver's stack trace:\n", 0),
            0u)
      << found_log;
  EXPECT_TRUE(has(found_log, "\n\nTraceback (task thread):\n  runner\n  find_task\n")) << found_log;
  EXPECT_FALSE(has(message, "Driver's")) << "the dialog shows the message alone";

  // The password typed into an element of a page that went.
  window.log_box()->clear();
  window.button("Close Browser")->click();
  ASSERT_TRUE(window.wait_idle());
  ASSERT_EQ(window.dialogs.size(), 3u) << window.log_text();
  const std::string typed_log = window.log_text();
  EXPECT_EQ(typed_log.rfind("ERROR: " + window.dialogs[2].text + "\n\nTraceback (task thread):\n", 0), 0u) << typed_log;
  EXPECT_FALSE(has(typed_log, std::string(test_support::DEMO_PASSWORD))) << typed_log;
}

}  // namespace
}  // namespace punchtally::app_test
