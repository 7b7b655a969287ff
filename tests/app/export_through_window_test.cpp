// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole road through the window's buttons: real chromium and chromedriver
// against the stand-in portal, and the written document read back by
// python-docx.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>

#include "process/process_tree.h"
#include "support/stand_in_portal_addresses.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

// What python-docx finds in the document.
nlohmann::json read_back(const std::string& path) {
  // The single quotes keep a path with a space, such as "payroll week.docx", one argument for the
  // shell, so the path itself must hold no single quote.
  const std::string command = std::string("/usr/bin/python3 ") + READ_DOCX_SCRIPT + " '" + path + "'";
  // The pointer's deleter is pclose, so the pipe is closed and the child process waited for even
  // when the parsing below throws.
  const std::unique_ptr<FILE, int (*)(FILE*)> reader(popen(command.c_str(), "r"), &pclose);
  std::string output;
  char buffer[4096];
  // The buffer has no closing zero, so exactly the n bytes read are appended; a read of 0 bytes
  // ends the loop.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, reader.get())) > 0;) output.append(buffer, n);
  // Empty or broken output makes parse throw, so a reader script that fails also fails the test.
  return nlohmann::json::parse(output);
}

TEST(ExportThroughWindow, SignsInOpensTheReportAndWritesTheSummary) {
  test_support::StandInPortal portal;
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal));
  const WindowFields inputs = window.inputs();
  QTemporaryDir folder;
  const std::string output = folder.filePath("payroll week.docx").toStdString();

  // The blanks around the name and the password must not keep the sign-in from succeeding.
  inputs.username_var.set(" demo.manager ");
  inputs.password_var.set("  punchtally-demo  ");
  inputs.headless_var.set(true);
  window.button("1) Login")->click();
  // The sign-in sends the values that were checked as it started.
  inputs.password_var.set("changed after the click");
  ASSERT_TRUE(window.wait_idle());
  // The dialogs add up over the whole test and are never cleared: the sign-in is entry 0, the
  // report page 1, the first export 2, and so on. Comparing the whole list here also shows that
  // nothing else was told before.
  ASSERT_EQ(window.dialogs,
            (std::vector<ShownDialog>{{DialogKind::Information, "Logged In", "ROSNET login completed."}}))
      << window.log_text();
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // log begins with the line.
  EXPECT_EQ(window.log_text().rfind("Starting login...\n", 0), 0u);

  window.button("2) Open Punch Report")->click();
  ASSERT_TRUE(window.wait_idle());
  ASSERT_EQ(window.dialogs.size(), 2u) << window.log_text();
  EXPECT_EQ(window.dialogs[1], (ShownDialog{DialogKind::Information, "Ready", "Employee Punch Report page is open."}));

  // The start date has no leading zeros and the end date has a blank before it. The document must
  // show the first as typed and the second without its blank: "3-4-2024 to 03-10-2024".
  inputs.start_date_var.set("3-4-2024");
  inputs.end_date_var.set(" 03-10-2024");
  inputs.output_var.set(output);
  window.button("3) Run Export")->click();
  ASSERT_TRUE(window.wait_idle());
  const std::string result = "Done. Exported 31 row(s) to:\n" + output;
  ASSERT_EQ(window.dialogs.size(), 3u) << window.log_text();
  EXPECT_EQ(window.dialogs[2], (ShownDialog{DialogKind::Information, "Success", result}));
  const std::string log = window.log_text();
  const std::string tail = "Writing Word document: " + output + "\n" + result + "\n";
  // Without this check a log shorter than the tail would make the unsigned subtraction below wrap
  // round, and substr would throw.
  ASSERT_GE(log.size(), tail.size());
  EXPECT_EQ(log.substr(log.size() - tail.size()), tail) << log;

  const nlohmann::json document = read_back(output);
  std::vector<std::string> paragraphs;
  nlohmann::json table;
  for (const nlohmann::json& block : document.at("blocks")) {
    if (block.at("kind") == "table")
      table = block;
    else
      paragraphs.push_back(block.at("text").get<std::string>());
  }
  EXPECT_NE(std::find(paragraphs.begin(), paragraphs.end(), "Date range: 3-4-2024 to 03-10-2024"), paragraphs.end());
  EXPECT_EQ(paragraphs.back(), "Verified Grand Total: 225.25 hours");
  // Ten rows: the heading at index 0, eight rows after it and one closing row.
  ASSERT_EQ(table.at("rows").size(), 1u + 8u + 1u);
  EXPECT_EQ(table.at("rows").at(1).at(0), "Alvarez, Maria");

  // The portal ends the session: the export says so, "1) Login" signs in
  // again in the same browser, and the next export succeeds.
  const auto service = window.portal()->browser.driver_service_pid();
  portal.end_sessions();
  window.button("3) Run Export")->click();
  ASSERT_TRUE(window.wait_idle());
  ASSERT_EQ(window.dialogs.size(), 4u) << window.log_text();
  EXPECT_EQ(window.dialogs[3],
            (ShownDialog{DialogKind::Error, "Error",
                         "The ROSNET portal has signed you out. Press \"1) Login\" to sign in again, then run the "
                         "export."}));
  // The field still holds the text set after the first click, which would now be sent as the
  // password.
  inputs.password_var.set("punchtally-demo");
  window.button("1) Login")->click();
  ASSERT_TRUE(window.wait_idle());
  ASSERT_EQ(window.dialogs.size(), 5u) << window.log_text();
  EXPECT_EQ(window.dialogs[4], (ShownDialog{DialogKind::Information, "Logged In", "ROSNET login completed."}))
      << window.log_text();
  // The dates and the output path are still those of the first export, so the same result text is
  // expected.
  window.button("3) Run Export")->click();
  ASSERT_TRUE(window.wait_idle());
  ASSERT_EQ(window.dialogs.size(), 6u) << window.log_text();
  EXPECT_EQ(window.dialogs[5], (ShownDialog{DialogKind::Information, "Success", result}));
  // The same process id as before shows that the second sign-in started no new driver service.
  EXPECT_EQ(window.portal()->browser.driver_service_pid(), service);

  // A session whose browser has died still counts as one: the step starts,
  // and fails in the task with the WebDriver client's error.
  process::stop_process_tree(window.portal()->browser.driver_service_pid().value(), std::chrono::seconds(3));
  // The searches below start from here, so that earlier log text cannot satisfy them.
  const std::size_t log_before = window.log_text().size();
  window.button("2) Open Punch Report")->click();
  ASSERT_TRUE(window.wait_idle());
  ASSERT_EQ(window.dialogs.size(), 7u) << window.log_text();
  EXPECT_EQ(window.dialogs[6].kind, DialogKind::Error);
  EXPECT_EQ(window.dialogs[6].title, "Error");
  EXPECT_FALSE(window.dialogs[6].text.empty());
  EXPECT_NE(window.log_text().find("ERROR: " + window.dialogs[6].text + "\n\n", log_before), std::string::npos)
      << window.log_text();
  EXPECT_NE(window.log_text().find("webdriver::", log_before), std::string::npos) << window.log_text();

  window.button("Close Browser")->click();
  ASSERT_TRUE(window.wait_idle());
  EXPECT_FALSE(window.portal()->browser.has_browser());
  // Still seven: closing after the driver service has died brings up no error dialog.
  EXPECT_EQ(window.dialogs.size(), 7u);
}

}  // namespace
}  // namespace punchtally::app_test
