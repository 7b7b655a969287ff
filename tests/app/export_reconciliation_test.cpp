// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's export of a report with one punch printed off the grammar,
// against the stand-in portal: the log names the line and the employee total
// that disagrees, a warning follows "Success", and the document names the
// dates that ran the report although the start date is changed meanwhile,
// and is saved at the output path as it stands once the report was read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <memory>

#include "support/stand_in_portal_addresses.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

std::vector<std::string> document_paragraphs(const std::string& path) {
  const std::string command = std::string("/usr/bin/python3 ") + READ_DOCX_SCRIPT + " '" + path + "'";
  const std::unique_ptr<FILE, int (*)(FILE*)> reader(popen(command.c_str(), "r"), &pclose);
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, reader.get())) > 0;) output.append(buffer, n);
  const nlohmann::json document = nlohmann::json::parse(output);
  std::vector<std::string> paragraphs;
  for (const nlohmann::json& block : document.at("blocks")) {
    if (block.at("kind") != "table") paragraphs.push_back(block.at("text").get<std::string>());
  }
  return paragraphs;
}

TEST(ExportThroughWindow, WarnsAfterSuccessOfALineNotReadAndKeepsTheDatesThatRanTheReport) {
  QTemporaryDir folder;
  const std::string monday = "Alvarez, Maria Line Cook Mon 3/4/24 6:00 AM 2:30 PM 8.50";
  const std::string near_miss = "Alvarez, Maria Line Cook Mon 3/4/24 6:00 am 2:30 pm 8.50";
  std::string report = test_support::sample_report_text();
  report.replace(report.find(monday), monday.size(), near_miss);
  const std::string report_path = folder.filePath("report.txt").toStdString();
  std::ofstream(report_path, std::ios::binary) << report;

  test_support::StandInPortal portal({.report_file = report_path});
  // The result page comes three seconds after the report is run, so that
  // the start date can be changed while the export waits for it.
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal, {.result = "delay-3000"}));
  const WindowFields inputs = window.inputs();
  const std::string output = folder.filePath("payroll.docx").toStdString();
  ASSERT_TRUE(window.sign_in_to_demo_portal());
  inputs.start_date_var.set("03-04-2024");
  inputs.end_date_var.set("03-12-2024");
  const std::string first_output = folder.filePath("chosen first.docx").toStdString();
  inputs.output_var.set(first_output);
  window.button("3) Run Export")->click();
  ASSERT_TRUE(QTest::qWaitFor(
      [&window] { return window.log_text().find("Waiting for report results...") != std::string::npos; }, 60000))
      << window.log_text();
  inputs.start_date_var.set("03-05-2024");
  // The output path is read once the report has been read: this one counts.
  inputs.output_var.set(output);
  ASSERT_TRUE(window.wait_idle());
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(first_output)));

  const std::string unread = "line 4 looks like a punch but was not read: " + near_miss;
  const std::string total =
      "line 10: the Employee Total of Alvarez, Maria is 49.25 hours, but the rows read for it add up to 40.75 hours";
  ASSERT_EQ(window.dialogs.size(), 3u) << window.log_text();
  EXPECT_EQ(window.dialogs[1],
            (ShownDialog{DialogKind::Information, "Success", "Done. Exported 30 row(s) to:\n" + output}));
  EXPECT_EQ(window.dialogs[2],
            (ShownDialog{DialogKind::Warning, "Check the Report",
                         "The document was written, but the report may hold hours that it does not count.\n\n"
                         "Lines that look like punches but were not read: 1\n"
                         "Employee totals that disagree with the rows read: 1\n\n"
                         "- " +
                             unread + "\n- " + total + "\n\nThe log holds each of them as a WARNING line."}));
  const std::string log = window.log_text();
  const std::string expected_tail = "WARNING: " + unread + "\nWARNING: " + total +
                                    "\nNote: the range holds more than one week; overtime counts past 40 hours over "
                                    "the whole range, not per week.\nWriting Word document: " +
                                    output + "\nDone. Exported 30 row(s) to:\n" + output + "\n";
  ASSERT_GE(log.size(), expected_tail.size());
  EXPECT_EQ(log.substr(log.size() - expected_tail.size()), expected_tail) << log;

  const std::vector<std::string> paragraphs = document_paragraphs(output);
  EXPECT_NE(std::find(paragraphs.begin(), paragraphs.end(), "Date range: 03-04-2024 to 03-12-2024"), paragraphs.end())
      << ::testing::PrintToString(paragraphs);
}

// The sample week exported for fewer days than it holds: each punch line of
// the days outside is a warning, the dialog counts them and lists the first
// few, and the document still holds every row.
TEST(ExportThroughWindow, WarnsOfEachPunchLineDatedOutsideTheRange) {
  test_support::StandInPortal portal;
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal));
  QTemporaryDir folder;
  const std::string output = folder.filePath("payroll.docx").toStdString();
  ASSERT_TRUE(window.sign_in_to_demo_portal());
  const WindowFields inputs = window.inputs();
  inputs.start_date_var.set("03-05-2024");
  inputs.end_date_var.set("3-9-2024");
  inputs.output_var.set(output);
  window.button("3) Run Export")->click();
  ASSERT_TRUE(window.wait_idle());

  // The page's first line is its header, so the sample's lines are one on.
  std::vector<std::string> findings;
  for (const auto& [line, day] : std::vector<std::pair<int, std::string>>{{4, "03/04/24"},
                                                                          {23, "03/10/24"},
                                                                          {28, "03/10/24"},
                                                                          {37, "03/04/24"},
                                                                          {43, "03/04/24"},
                                                                          {49, "03/10/24"},
                                                                          {53, "03/10/24"}}) {
    findings.push_back("line " + std::to_string(line) + " is dated " + day + ", outside 03-05-2024 to 3-9-2024");
  }
  ASSERT_EQ(window.dialogs.size(), 3u) << window.log_text();
  EXPECT_EQ(window.dialogs[1],
            (ShownDialog{DialogKind::Information, "Success", "Done. Exported 31 row(s) to:\n" + output}));
  std::string listed;
  for (std::size_t i = 0; i < 5; ++i) listed += "\n- " + findings[i];
  EXPECT_EQ(window.dialogs[2],
            (ShownDialog{DialogKind::Warning, "Check the Report",
                         "The document was written, but the report holds punches outside its dates.\n\n"
                         "Punch lines dated outside the range, whose hours the document counts: 7\n" +
                             listed + "\n\n2 more: see the WARNING lines of the log."}));
  std::string warnings;
  for (const std::string& finding : findings) warnings += "WARNING: " + finding + "\n";
  const std::string log = window.log_text();
  const std::size_t at = log.find(warnings);
  EXPECT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find("WARNING:", at + warnings.size()), std::string::npos) << log;
  const std::vector<std::string> paragraphs = document_paragraphs(output);
  EXPECT_EQ(paragraphs.back(), "Verified Grand Total: 225.25 hours") << ::testing::PrintToString(paragraphs);
}

// One finding is enough for the report check to follow "Success".
TEST(ExportThroughWindow, ChecksTheReportOfExactlyOneFinding) {
  QTemporaryDir folder;
  const std::string report_path = folder.filePath("report.txt").toStdString();
  std::ofstream(report_path, std::ios::binary) << "Employee Punch Report for 3/4/2024\n"
                                                  "Worker, One Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\n"
                                                  "Worker, One Cook Mon 3/11/24 9:00 AM 5:00 PM 8.00\n"
                                                  "Employee Total 16.00\n";
  test_support::StandInPortal portal({.report_file = report_path});
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal));
  const std::string output = folder.filePath("payroll.docx").toStdString();
  ASSERT_TRUE(window.sign_in_to_demo_portal());
  ASSERT_TRUE(window.export_sample_week(output));

  ASSERT_EQ(window.dialogs.size(), 3u) << window.log_text();
  EXPECT_EQ(window.dialogs[1].title, "Success");
  EXPECT_EQ(window.dialogs[2].kind, DialogKind::Warning);
  EXPECT_EQ(window.dialogs[2].title, "Check the Report");
  EXPECT_NE(window.dialogs[2].text.find("Punch lines dated outside the range, whose hours the document counts: 1\n"),
            std::string::npos)
      << window.dialogs[2].text;
}

// A punch whose day the calendar does not have ends the export: the error
// names the line of the page and shows it, as the converter names the line
// of its file, and no document is written.
TEST(ExportThroughWindow, NamesTheLineOfAPunchThatCannotBeRead) {
  QTemporaryDir folder;
  const std::string monday = "Alvarez, Maria Line Cook Mon 3/4/24 6:00 AM 2:30 PM 8.50";
  const std::string impossible = "Alvarez, Maria Line Cook Mon 2/30/24 6:00 AM 2:30 PM 8.50";
  std::string report = test_support::sample_report_text();
  report.replace(report.find(monday), monday.size(), impossible);
  const std::string report_path = folder.filePath("report.txt").toStdString();
  std::ofstream(report_path, std::ios::binary) << report;

  test_support::StandInPortal portal({.report_file = report_path});
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal));
  const std::string output = folder.filePath("payroll.docx").toStdString();
  ASSERT_TRUE(window.sign_in_to_demo_portal());
  ASSERT_TRUE(window.export_sample_week(output));

  ASSERT_EQ(window.dialogs.size(), 2u) << window.log_text();
  EXPECT_EQ(window.dialogs[1],
            (ShownDialog{DialogKind::Error, "Error",
                         "Cannot read line 4 of the page after submit: " + impossible +
                             "\ncannot read the shift start \"Mon 2/30/24 6:00 AM\" (day text \"Mon 2/30/24\", clock "
                             "text \"6:00 AM\"): the date does not exist in the calendar; expected a text like \"Thu "
                             "03/07/24 9:05 PM\""}));
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(output)));
}

}  // namespace
}  // namespace punchtally::app_test
