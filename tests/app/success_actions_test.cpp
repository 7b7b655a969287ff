// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Success" box's buttons after a real export against the stand-in
// portal: "Open Document" asks the desktop for the written file, "Show
// Summary" opens the summary window, which closes with the main window, on
// the Shifts pane of the first employee whose per-week overtime differs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/summary_window.h"
#include "support/stand_in_portal_addresses.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

// Runs real exports through the main window and then calls the callbacks behind the "Success"
// box's buttons directly. The desktop seams passed to the window collect each box request and each
// path to open, so no box has to be clicked and no other program starts. Both tests sign in,
// export, check the collected box and then run a button, handling pending events before they look
// at the result. The first test uses the portal's sample week, the second a report written to disk
// before the portal starts.
TEST(SuccessActions, OpenDocumentAsksForTheWrittenFileAndShowSummaryOpensTheSummary) {
  test_support::StandInPortal portal;
  // Both lists are declared before the window because its callbacks hold references to them;
  // locals are destroyed in reverse order, so the lists outlive the window.
  std::vector<DialogRequest> boxes;
  std::vector<std::string> opened;
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal),
                         DesktopSeams{[&boxes](const DialogRequest& request) { boxes.push_back(request); },
                                      [&opened](const std::string& path) { opened.push_back(path); }});
  ASSERT_TRUE(window.sign_in_to_demo_portal());
  // Nothing may be collected during sign-in, so the single box counted below must come from the
  // export.
  ASSERT_TRUE(boxes.empty());

  QTemporaryDir folder;
  // The space in the file name checks that the path reaches both the message and the open request
  // unchanged.
  const std::string output = folder.filePath("week 10.docx").toStdString();
  ASSERT_TRUE(window.export_sample_week(output));
  ASSERT_EQ(boxes.size(), 1u) << window.log_text();
  // This refers into the vector, so it holds only while no further box is added.
  const DialogRequest& success = boxes[0];
  EXPECT_EQ(success.kind, DialogKind::Information);
  EXPECT_EQ(success.title, "Success");
  EXPECT_EQ(success.text, "Done. Exported 31 row(s) to:\n" + output);
  ASSERT_EQ(success.buttons.size(), 2u);
  EXPECT_EQ(success.buttons[0].text, "Open Document");
  EXPECT_EQ(success.buttons[1].text, "Show Summary");
  // The summary window must not exist until its button is run.
  EXPECT_EQ(window.window->findChild<SummaryWindow*>(), nullptr);

  success.buttons[0].run();
  // Lets anything the callback queued take effect before the check.
  QCoreApplication::processEvents();
  EXPECT_EQ(opened, std::vector<std::string>{output});
  // The open request was only recorded, so the file on disk is checked separately.
  EXPECT_TRUE(std::filesystem::is_regular_file(output));

  success.buttons[1].run();
  QCoreApplication::processEvents();
  // Closing the main window may delete the summary, and a QPointer turns null when that happens,
  // where a plain pointer would dangle.
  const QPointer<SummaryWindow> summary = window.window->findChild<SummaryWindow*>();
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->isVisible());
  EXPECT_FALSE(summary->isModal());
  const QAbstractItemModel* table = summary->findChild<QTableView*>()->model();
  // Eight employees and the totals row, which comes last at index 8; column 5 holds the total
  // hours.
  ASSERT_EQ(table->rowCount(), 8 + 1);
  EXPECT_EQ(table->index(0, 0).data().toString(), "Alvarez, Maria");
  EXPECT_EQ(table->index(8, 5).data().toString(), "225.25");

  window.window->close();
  QCoreApplication::processEvents();
  // Either outcome counts as closed: the window was deleted, or it still exists but is hidden.
  EXPECT_TRUE(summary.isNull() || !summary->isVisible());
}

// Two weeks from Monday 4 March: Abbot stays under 40 hours, Lee and Smith
// pass 40 only over the whole range, so a per-week rule gives them none.
TEST(SuccessActions, ShowSummaryOpensOnTheShiftsOfTheFirstEmployeeWhosePerWeekOvertimeDiffers) {
  QTemporaryDir folder;
  std::string report = "Employee Punch Report for 3/4/2024 - 3/17/2024\nEmployee Job Day Shift Begin Shift End Hours\n";
  // The long days give Lee and Smith 30 hours in the first week and 20 in the second, 50 together
  // and so 10 over 40. Abbot's five one-hour days give 5.
  for (const char* name : {"Smith, James", "Lee, Kim", "Abbot, Al"}) {
    const bool long_days = std::string(name) != "Abbot, Al";
    for (const char* day : {"Mon 3/4/24", "Tue 3/5/24", "Wed 3/6/24", "Mon 3/11/24", "Tue 3/12/24"}) {
      report +=
          std::string(name) + " Cook " + day + (long_days ? " 8:00 AM 6:00 PM 10.00\n" : " 8:00 AM 9:00 AM 1.00\n");
    }
  }
  const std::string report_path = folder.filePath("report.txt").toStdString();
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the portal is given its path.
  std::ofstream(report_path, std::ios::binary) << report;
  test_support::StandInPortal portal({.report_file = report_path});
  std::vector<DialogRequest> boxes;
  WindowUnderTest window(
      test_support::stand_in_portal_addresses(portal),
      DesktopSeams{[&boxes](const DialogRequest& request) { boxes.push_back(request); }, [](const std::string&) {}});
  ASSERT_TRUE(window.sign_in_to_demo_portal());
  const WindowFields inputs = window.inputs();
  // The fields are filled by hand because the range has to cover both weeks of the report.
  inputs.start_date_var.set("03-04-2024");
  inputs.end_date_var.set("03-17-2024");
  inputs.output_var.set(folder.filePath("two weeks.docx").toStdString());
  window.button("3) Run Export")->click();
  ASSERT_TRUE(window.wait_idle());
  // The count is asserted before the box is indexed, and likewise the buttons, so a failed export
  // ends the test here with the log.
  ASSERT_EQ(boxes.size(), 1u) << window.log_text();
  ASSERT_EQ(boxes[0].title, "Success");
  ASSERT_EQ(boxes[0].buttons.size(), 2u);
  ASSERT_EQ(boxes[0].buttons[1].text, "Show Summary");
  // The search text starts with a line break and joins both lines, so they must stand next to each
  // other, Lee before Smith, although the report lists Smith first.
  EXPECT_NE(window.log_text().find("\nLee, Kim: 0.00 h overtime under a per-week rule, 10.00 h in this document.\n"
                                   "Smith, James: 0.00 h overtime under a per-week rule, 10.00 h in this document.\n"),
            std::string::npos)
      << window.log_text();

  boxes[0].buttons[1].run();
  QCoreApplication::processEvents();
  const auto* summary = window.window->findChild<SummaryWindow*>();
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->isVisible());
  const auto* panes = summary->findChild<QTabWidget*>();
  ASSERT_NE(panes, nullptr);
  ASSERT_EQ(panes->tabText(panes->currentIndex()), "Shifts");
  EXPECT_EQ(panes->currentWidget()->findChild<QLabel*>("heading")->text(), "Shifts of Lee, Kim");
  // The pane must give the same sentence as the log, so the two cannot drift apart in figures or
  // wording.
  EXPECT_EQ(panes->currentWidget()->findChild<QLabel*>("overtime")->text(),
            "Lee, Kim: 0.00 h overtime under a per-week rule, 10.00 h in this document.");
}

}  // namespace
}  // namespace punchtally::app_test
