// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/export_to_word.h"
#include "document/save_signals.h"
#include "docx_readback.h"
#include "hours/case_name.h"
#include "hours/employee_hours.h"
#include "support/counted_hours.h"

namespace punchtally {
namespace {

using testing_support::TemporaryFolder;

// Checks that an export that cannot be saved raises an error naming the path and the system's
// cause, and leaves the folder as it was. The cases that need only a bad path run in the test's
// own process, as parameters. Those that change the user or the resource limits run in a forked
// child, because such changes could not be undone for the tests that follow; the child answers
// through its exit status, and the parent then looks at the folder.
const std::vector<PunchRow> ONE_ROW{{"Worker, One", "Server", "Mon 03/04/24", "8:00 AM", "9:00 AM", 1.0, 0.0, ""}};
SummaryTable one_row_table() { return make_summary_table(test_support::counted_hours(ONE_ROW)); }

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One way to make a save fail. The target is a function because the temporary folder it builds on
// exists only once the test runs.
struct SaveFailure {
  const char* what;
  std::function<std::filesystem::path(const std::filesystem::path& folder)> target;
  // The system's own error text, looked for as a part of the message.
  const char* cause;
};

// GoogleTest finds this by its name and signature and prints the case's words instead of the raw
// bytes of the struct.
void PrintTo(const SaveFailure& failure, std::ostream* out) { *out << failure.what; }

class ExportToWordSaveFailure : public ::testing::TestWithParam<SaveFailure> {};

TEST_P(ExportToWordSaveFailure, RaisesNamingPathAndCauseAndLeavesNothingBehind) {
  TemporaryFolder folder;
  // Serves as the target of one case, and in both shows that folders already there stay and stay
  // empty.
  std::filesystem::create_directory(folder.path() / "sub");
  const std::string path = GetParam().target(folder.path()).string();
  try {
    export_to_word(one_row_table(), "03-04-2024", "03-10-2024", path);
    // Does not end the test, so the folder is still checked below.
    ADD_FAILURE() << "no error for " << GetParam().what;
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find(GetParam().cause), std::string::npos) << error.what();
  }
  // A leftover temporary file would show up in this listing.
  EXPECT_EQ(folder.listing(), "sub");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "sub"));
}

// The first path fails for want of its parent folder, the second because a folder already stands
// at the output's name.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExportToWordSaveFailure,
    ::testing::Values(SaveFailure{"missing folder", [](const auto& f) { return f / "missing" / "out.docx"; },
                                  "No such file or directory"},
                      SaveFailure{"path naming a folder", [](const auto& f) { return f / "sub"; }, "Is a directory"}),
    [](const ::testing::TestParamInfo<SaveFailure>& tested) { return case_name(tested.param.what); });

// Root writes through permission bits, so the export runs in a child that
// gives up root first; the child's exit status says which check failed.
TEST(ExportToWordFailure, FolderWithoutWritePermissionRaisesAndStaysEmpty) {
  TemporaryFolder folder;
  const auto locked = folder.path() / "locked";
  std::filesystem::create_directory(locked);
  // mkdtemp makes a folder for its owner alone; others need the execute bit to pass through it to
  // the locked one.
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
  // The owner has no write permission either, so the test also holds when it does not run as root.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  const std::string path = (locked / "out.docx").string();

  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  // The child leaves by _exit on every path below, so it runs no destructor and does not remove
  // the folder under the parent.
  if (child == 0) {
    constexpr uid_t NOBODY = 65534;
    // Groups go first and the user last, since after setuid the process may no longer change its
    // groups. A run without root skips all three.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) _exit(10);
    try {
      export_to_word(one_row_table(), "03-04-2024", "03-10-2024", path);
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      if (message.find(path) == std::string::npos) _exit(11);
      _exit(message.find("Permission denied") == std::string::npos ? 12 : 0);
    }
    _exit(13);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: cannot drop root, 11: path not named, 12: cause not named, 13: no error";
  // The owner gets write permission back, so that the folder can be removed even if a file was
  // left in it.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  EXPECT_TRUE(std::filesystem::is_empty(locked));
}

// The window's process is readied for saving as punchtally-report's is: past
// the file size limit the save fails like any other, instead of the process
// dying of SIGXFSZ, and the old file stays.
TEST(ExportToWordFailure, FileSizeLimitIsAnErrorOnceTheProcessIsReadied) {
  TemporaryFolder folder;
  const auto path = folder.path() / "summary.docx";
  const std::string old_bytes = "old bytes";
  // The unnamed stream closes at the end of this statement, so the old bytes are in the file
  // before the fork.
  std::ofstream(path, std::ios::binary) << old_bytes;

  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // This has to come before the export: by default, a write past the limit ends the process with
    // SIGXFSZ.
    prepare_process_for_saving();
    // The document has to be larger than these 1024 bytes for the save to fail; if it were not,
    // the child would exit with 12.
    const rlimit limit{1024, 1024};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
    try {
      export_to_word(one_row_table(), "03-04-2024", "03-10-2024", path.string());
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      // Path and cause are looked for as one piece, so the cause must follow the quoted path
      // directly.
      _exit(message.find(path.string() + "': File too large") == std::string::npos ? 11 : 0);
    }
    _exit(12);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no limit set, 11: another message, 12: no error";
  // The old content and the lone name together show that the failed save neither touched the file
  // nor left a temporary one beside it.
  EXPECT_EQ(contents(path), old_bytes);
  EXPECT_EQ(folder.listing(), "summary.docx");
}

}  // namespace
}  // namespace punchtally
