// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "document/export_to_word.h"
#include "docx_readback.h"
#include "hours/employee_hours.h"
#include "support/counted_hours.h"

namespace punchtally {
namespace {

using testing_support::TemporaryFolder;

const std::vector<PunchRow> ONE_ROW{{"Worker, One", "Server", "Mon 03/04/24", "8:00 AM", "9:00 AM", 1.0, 0.0, ""}};

// A save removes what a killed save left, but not the file of a save still
// running (which holds its lock) nor files of other names.
TEST(StaleTemporaryFiles, ASaveRemovesOnlyThoseNoLiveProcessHolds) {
  TemporaryFolder folder;
  const auto path = [&](const char* name) { return (folder.path() / name).string(); };
  for (const char* name :
       {".punchtally-0123456789abcdef.tmp", ".punchtally-fedcba9876543210.tmp", ".punchtally-0123456789ABCDEF.tmp",
        ".punchtally-0123.tmp", ".summary.docx.tmp-12345", "punchtally-0123456789abcdef.tmp"}) {
    std::ofstream(path(name)) << "left over";
  }
  // A live save's file: another open file description holds its lock.
  const int held = ::open(path(".punchtally-fedcba9876543210.tmp").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // A link of the pattern is nobody's temporary file.
  std::filesystem::create_symlink("summary.docx", path(".punchtally-00000000000000aa.tmp"));

  export_to_word(make_summary_table(test_support::counted_hours(ONE_ROW)), "03-04-2024", "03-10-2024",
                 path("summary.docx"));
  ::close(held);

  EXPECT_EQ(folder.listing(),
            ".punchtally-00000000000000aa.tmp .punchtally-0123.tmp .punchtally-0123456789ABCDEF.tmp "
            ".punchtally-fedcba9876543210.tmp .summary.docx.tmp-12345 punchtally-0123456789abcdef.tmp summary.docx");
  EXPECT_EQ(testing_support::unzip_test(folder.path() / "summary.docx"), 0);
}

}  // namespace
}  // namespace punchtally
