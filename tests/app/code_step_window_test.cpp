// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A portal that asks for a verification code after the password, through the
// window: the log and the progress row tell the person to type it in the
// browser window, "Close Browser" is the one button offered meanwhile, and
// once the code is typed the export writes the same document as a portal
// without a code step. The browser has a window, so this runs on a virtual
// display; the Qt window stays offscreen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "app/task_progress.h"
#include "support/stand_in_portal_addresses.h"
#include "window_under_test.h"

#include "narration/task_plans.h"
#include "support/plan_order.h"

using punchtally::test_support::plan_departure;
using punchtally::test_support::TaskEnd;

namespace punchtally::app_test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* ASKS =
    "The portal asks for a verification code. Enter it in the browser window; waiting up to 3 minutes...";

// What python-docx finds in the document, without the time it was made.
nlohmann::json read_back(const std::string& path) {
  const std::string command = std::string("/usr/bin/python3 ") + READ_DOCX_SCRIPT + " '" + path + "'";
  const std::unique_ptr<FILE, int (*)(FILE*)> reader(popen(command.c_str(), "r"), &pclose);
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, reader.get())) > 0;) output.append(buffer, n);
  nlohmann::json document = nlohmann::json::parse(output);
  for (nlohmann::json& block : document.at("blocks")) {
    if (block.at("kind") != "table" && block.at("text").get<std::string>().starts_with("Generated: ")) {
      block["text"] = "Generated: <time>";
    }
  }
  document.at("core")["created"] = "<time>";
  return document;
}

TEST(CodeStepThroughWindow, WaitsForTheCodeTypedInTheBrowserAndExportsAsWithoutOne) {
  QTemporaryDir folder;
  test_support::StandInPortal portal;

  // The same report from a portal without a code step.
  const std::string plain_output = folder.filePath("plain.docx").toStdString();
  {
    WindowUnderTest plain(test_support::stand_in_portal_addresses(portal));
    ASSERT_TRUE(plain.sign_in_to_demo_portal());
    ASSERT_TRUE(plain.export_sample_week(plain_output));
    ASSERT_EQ(plain.dialogs.size(), 2u) << plain.log_text();
    ASSERT_EQ(plain.dialogs[1].title, "Success");
  }

  WindowUnderTest window(test_support::stand_in_portal_addresses(portal, {.code = "one-time-code"}));
  // Every step each task announces, to hold against the task's plan.
  std::vector<TaskStep> begun;
  QObject::connect(window.window->findChild<TaskProgress*>(), &TaskProgress::step_begun,
                   [&begun](TaskStep step) { begun.push_back(step); });
  const auto departure = [&begun](std::span<const PlannedStep> plan) {
    return plan_departure(plan, std::exchange(begun, {}), TaskEnd::Finished);
  };
  ASSERT_TRUE(window.sign_in_windowed_until(ASKS)) << window.log_text();
  ASSERT_TRUE(QTest::qWaitFor(
      [&window] {
        const auto* label = window.window->findChild<TaskProgress*>()->findChild<QLabel*>();
        return label->text() == "6 of 7: enter the verification code in the browser window (waiting up to 3 minutes)";
      },
      10000));
  const std::vector<QPushButton*> buttons = window.action_buttons();
  EXPECT_FALSE(buttons[0]->isEnabled());
  EXPECT_FALSE(buttons[1]->isEnabled());
  EXPECT_FALSE(buttons[2]->isEnabled());
  EXPECT_TRUE(buttons[3]->isEnabled()) << "Close Browser ends the wait";
  EXPECT_FALSE(window.log_has("Logged in"));

  // Some seconds later, the person types the code in the browser.
  QTest::qWait(3000);
  EXPECT_TRUE(window.busy());
  const auto session = window.portal()->browser.driver();
  webdriver::Element box = session->find_element(webdriver::by_id("otp"));
  box.click();
  box.send_keys(std::string(test_support::DEMO_CODE));
  session->find_element(webdriver::by_xpath("//button[contains(.,'Verify')]")).click();
  ASSERT_TRUE(window.wait_idle()) << window.log_text();
  ASSERT_EQ(window.dialogs,
            (std::vector<ShownDialog>{{DialogKind::Information, "Logged In", "ROSNET login completed."}}))
      << window.log_text();
  const std::string log = window.log_text();
  EXPECT_LT(log.find(ASKS), log.find("Logged in. Current URL: ")) << log;
  EXPECT_EQ(departure(SIGN_IN_STEPS), std::nullopt);

  const std::string output = folder.filePath("with code.docx").toStdString();
  ASSERT_TRUE(window.export_sample_week(output));
  ASSERT_EQ(window.dialogs.size(), 2u) << window.log_text();
  EXPECT_EQ(window.dialogs[1],
            (ShownDialog{DialogKind::Information, "Success", "Done. Exported 31 row(s) to:\n" + output}));
  EXPECT_EQ(read_back(output), read_back(plain_output));
  EXPECT_EQ(departure(EXPORT_STEPS), std::nullopt);

  // Signing in again asks for the code again; "Close Browser" ends the wait
  // and closes the browser, without an error.
  ASSERT_TRUE(window.sign_in_windowed_until(ASKS)) << window.log_text();
  ASSERT_TRUE(QTest::qWaitFor([&buttons] { return buttons[3]->isEnabled(); }, 10000));
  // The sign-in announces nothing after the code step, which "Close Browser"
  // ends.
  EXPECT_EQ(departure(SIGN_IN_STEPS), std::nullopt);
  const Clock::time_point pressed = Clock::now();
  buttons[3]->click();
  EXPECT_FALSE(buttons[3]->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.portal()->browser.has_browser(); }, 60000))
      << window.log_text();
  std::printf(
      "the browser was closed %lld ms after \"Close Browser\"\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pressed).count()));
  ASSERT_TRUE(window.wait_idle());
  EXPECT_EQ(window.dialogs.size(), 2u) << window.log_text();
  const std::string tail = "Stopped waiting for the verification code.\nBrowser closed.\n";
  const std::string closed_log = window.log_text();
  ASSERT_GE(closed_log.size(), tail.size());
  EXPECT_EQ(closed_log.substr(closed_log.size() - tail.size()), tail) << closed_log;
  for (QPushButton* button : buttons) EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(departure(CLOSE_BROWSER_STEPS), std::nullopt);
}

}  // namespace
}  // namespace punchtally::app_test
