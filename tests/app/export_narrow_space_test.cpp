// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's export against a result page whose clock times hold a narrow
// no-break space before AM and PM, as browsers write times from current
// locale data: every row is read and summed.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>

#include "support/stand_in_portal_addresses.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

TEST(ExportThroughWindow, ReadsClockTimesWithANarrowNoBreakSpace) {
  test_support::StandInPortal portal;
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal, {.result = "narrow-nbsp"}));
  QTemporaryDir folder;
  const std::string output = folder.filePath("payroll.docx").toStdString();

  ASSERT_TRUE(window.sign_in_to_demo_portal());
  window.button("2) Open Punch Report")->click();
  ASSERT_TRUE(window.wait_idle());
  ASSERT_TRUE(window.export_sample_week(output));

  ASSERT_EQ(window.dialogs.size(), 3u) << window.log_text();
  EXPECT_EQ(window.dialogs[2],
            (ShownDialog{DialogKind::Information, "Success", "Done. Exported 31 row(s) to:\n" + output}))
      << window.log_text();
  EXPECT_NE(window.log_text().find("Parsed 31 employee punch rows.\n"), std::string::npos) << window.log_text();
}

}  // namespace
}  // namespace punchtally::app_test
