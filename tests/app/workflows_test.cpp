// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QPushButton>

#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

// An end date before the start date passes the checks: the task starts, and
// without a session it fails in the task, in the "Error" dialog and the log.
TEST(ExportWorkflow, WithoutSessionFailsInTheTaskWithError) {
  WindowUnderTest window;
  const WindowFields inputs = window.inputs();
  inputs.username_var.set("demo.manager");
  inputs.password_var.set("secret");
  inputs.start_date_var.set(" 03-10-2024 ");
  inputs.end_date_var.set("3-4-2024");
  inputs.output_var.set("/tmp/punchtally-never-written.docx");
  window.button("3) Run Export")->click();
  EXPECT_TRUE(window.busy());
  ASSERT_TRUE(window.wait_idle());
  ASSERT_EQ(window.dialogs,
            (std::vector<ShownDialog>{{DialogKind::Error, "Error", "Browser is not open. Log in first."}}));
  const std::string log = window.log_text();
  EXPECT_EQ(log.rfind("Starting automated export...\nERROR: Browser is not open. Log in first.\n\n", 0), 0u) << log;
  EXPECT_NE(log.find("export_worker"), std::string::npos) << log;
  EXPECT_NE(log.find("punchtally::BrowserNotOpenError"), std::string::npos) << log;
  for (QPushButton* button : window.action_buttons()) EXPECT_TRUE(button->isEnabled());
}

TEST(OpenReportWorkflow, WithoutSessionAsksToLogInFirst) {
  WindowUnderTest window;
  window.log("earlier line");
  window.button("2) Open Punch Report")->click();
  EXPECT_EQ(window.dialogs, (std::vector<ShownDialog>{{DialogKind::Error, "No Browser", "Log in first."}}));
  EXPECT_FALSE(window.busy());
  QCoreApplication::processEvents();
  EXPECT_EQ(window.log_text(), "earlier line\n");
}

TEST(CloseBrowserWorkflow, WithoutBrowserOnlyLogs) {
  WindowUnderTest window;
  window.button("Close Browser")->click();
  EXPECT_TRUE(window.busy());
  ASSERT_TRUE(window.wait_idle());
  EXPECT_TRUE(window.dialogs.empty());
  EXPECT_EQ(window.log_text(), "Browser is already closed.\n");
}

}  // namespace
}  // namespace punchtally::app_test
