// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Success" box's buttons after a real export against the stand-in
// portal: "Open Document" asks the desktop for the written file, "Show
// Summary" opens the summary window, which closes with the main window.
#include <gtest/gtest.h>

#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "app/summary_window.h"
#include "support/stand_in_portal_addresses.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

TEST(SuccessActions, OpenDocumentAsksForTheWrittenFileAndShowSummaryOpensTheSummary) {
  test_support::StandInPortal portal;
  std::vector<DialogRequest> boxes;
  std::vector<std::string> opened;
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal),
                         DesktopSeams{[&boxes](const DialogRequest& request) { boxes.push_back(request); },
                                      [&opened](const std::string& path) { opened.push_back(path); }});
  ASSERT_TRUE(window.sign_in_to_demo_portal());
  ASSERT_TRUE(boxes.empty());

  QTemporaryDir folder;
  const std::string output = folder.filePath("week 10.docx").toStdString();
  ASSERT_TRUE(window.export_sample_week(output));
  ASSERT_EQ(boxes.size(), 1u) << window.log_text();
  const DialogRequest& success = boxes[0];
  EXPECT_EQ(success.kind, DialogKind::Information);
  EXPECT_EQ(success.title, "Success");
  EXPECT_EQ(success.text, "Done. Exported 31 row(s) to:\n" + output);
  ASSERT_EQ(success.buttons.size(), 2u);
  EXPECT_EQ(success.buttons[0].text, "Open Document");
  EXPECT_EQ(success.buttons[1].text, "Show Summary");
  EXPECT_EQ(window.window->findChild<SummaryWindow*>(), nullptr);

  success.buttons[0].run();
  QCoreApplication::processEvents();
  EXPECT_EQ(opened, std::vector<std::string>{output});
  EXPECT_TRUE(std::filesystem::is_regular_file(output));

  success.buttons[1].run();
  QCoreApplication::processEvents();
  const QPointer<SummaryWindow> summary = window.window->findChild<SummaryWindow*>();
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->isVisible());
  EXPECT_FALSE(summary->isModal());
  const QAbstractItemModel* table = summary->findChild<QTableView*>()->model();
  ASSERT_EQ(table->rowCount(), 8 + 1);
  EXPECT_EQ(table->index(0, 0).data().toString(), "Alvarez, Maria");
  EXPECT_EQ(table->index(8, 5).data().toString(), "225.25");

  window.window->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(summary.isNull() || !summary->isVisible());
}

}  // namespace
}  // namespace punchtally::app_test
