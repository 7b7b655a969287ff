// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/browser_profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "webdriver/program_version.h"

namespace punchtally::webdriver {
namespace {

namespace fs = std::filesystem;

// Where the driver service keeps the browser's cookies inside a session folder.
const fs::path COOKIES = fs::path("tmp") / ".org.chromium.Chromium.scoped_dir.Ab12Cd" / "Default" / "Cookies";

// Gives each test a fresh base folder of its own, so the counts that remove_stale_profiles returns
// depend only on what the test put there.
class BrowserProfileFolders : public testing::Test {
 protected:
  void SetUp() override {
    // A writable array, since mkdtemp replaces the X characters in place with the name it chose.
    char name[] = "/tmp/profile-test-XXXXXX";
    base_ = ::mkdtemp(name);
  }
  // GoogleTest calls this even after a failed ASSERT, so the folders do not pile up.
  void TearDown() override { fs::remove_all(base_); }

  // A folder as a killed run leaves it: named as ours, nobody holding its lock.
  fs::path leave_folder(const std::string& name) {
    fs::path folder = base_ / name;
    // The nested folders and the file make sure that removal has to work on a folder that is not
    // empty.
    fs::create_directories(folder / COOKIES.parent_path());
    std::ofstream(folder / COOKIES) << "session cookie";
    return folder;
  }
  // Sets both access and modification time 120 seconds back. Call it after the folder is filled,
  // because adding an entry renews the folder's modification time.
  static void make_old(const fs::path& folder) {
    const timeval two_minutes_ago[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    ::utimes(folder.c_str(), two_minutes_ago);
  }
  fs::path base_;
};

TEST_F(BrowserProfileFolders, ANewFolderIsPrivateLockedAndGoneWithItsOwner) {
  fs::path folder;
  {
    const BrowserProfile profile(base_);
    folder = profile.folder();
    EXPECT_EQ(folder.parent_path(), base_);
    // rfind with position 0 can match only at the start, so this asks whether the name begins with
    // the prefix.
    EXPECT_EQ(folder.filename().string().rfind(PROFILE_PREFIX, 0), 0U) << folder;
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    // The mask drops the file type bits; 0700 leaves access to the owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0700U);
    EXPECT_TRUE(fs::is_directory(profile.temporary()));
    // The sweep runs in the very process that holds the lock and must still leave the folder in
    // place.
    EXPECT_EQ(remove_stale_profiles(base_), 0);
    EXPECT_TRUE(fs::exists(folder));
  }
  // The profile's scope has ended, and its destructor must have taken the folder along.
  EXPECT_FALSE(fs::exists(folder));
}

// One folder of each kind lies side by side, and a single sweep must pick out two: the unlocked
// one with the profile prefix and the old one with the pending prefix. A pending folder just made
// is kept, though nobody locks it.
TEST_F(BrowserProfileFolders, OnlyUnlockedFoldersOfOursAreStale) {
  const BrowserProfile in_use(base_);
  const fs::path stale = leave_folder(std::string(PROFILE_PREFIX) + "stale1");
  const fs::path young_pending = leave_folder(std::string(PENDING_PROFILE_PREFIX) + "young1");
  const fs::path old_pending = leave_folder(std::string(PENDING_PROFILE_PREFIX) + "old001");
  make_old(old_pending);
  const fs::path foreign = leave_folder("org.chromium.Chromium.scoped_dir.abc");
  const fs::path target = leave_folder("link-target");
  // The link bears our prefix but leads elsewhere: neither the link nor the folder it points to
  // may be removed.
  fs::create_directory_symlink(target, base_ / (std::string(PROFILE_PREFIX) + "link01"));
  std::ofstream(base_ / (std::string(PROFILE_PREFIX) + "file01")) << "a file, not a folder";

  EXPECT_EQ(remove_stale_profiles(base_), 2);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_FALSE(fs::exists(old_pending));
  EXPECT_TRUE(fs::exists(in_use.temporary()));
  EXPECT_TRUE(fs::exists(young_pending));
  EXPECT_TRUE(fs::exists(foreign));
  EXPECT_TRUE(fs::exists(target / COOKIES));
  // is_symlink looks at the link itself, where exists would follow it to the target.
  EXPECT_TRUE(fs::is_symlink(base_ / (std::string(PROFILE_PREFIX) + "link01")));
}

// A sweep has nothing to do without a base folder and returns 0, but a new profile cannot be made
// there and must throw.
TEST_F(BrowserProfileFolders, AMissingBaseFolderIsNoError) {
  EXPECT_EQ(remove_stale_profiles(base_ / "missing"), 0);
  EXPECT_THROW(BrowserProfile(base_ / "missing"), std::exception);
}

struct ReleaseCase {
  const char* name;
  const char* line;
  std::optional<int> major;
};

class MajorRelease : public testing::TestWithParam<ReleaseCase> {};

TEST_P(MajorRelease, IsTheFirstDottedNumber) { EXPECT_EQ(major_release(GetParam().line), GetParam().major); }

// A number counts only with a dot and another digit behind it, so "12 of 2024" and "9." give
// nothing. Later numbers, such as the 12 of the system's name, do not matter once the first dotted
// one is found.
INSTANTIATE_TEST_SUITE_P(
    VersionLines, MajorRelease,
    testing::Values(ReleaseCase{"Chromium", "Chromium 156.0.8078.149 built on Debian GNU/Linux 12 (bookworm)", 156},
                    ReleaseCase{"ChromeDriver", "ChromeDriver 156.0.8078.149 (9f3bdf99-refs/branch-heads/8078@{#2633})",
                                156},
                    ReleaseCase{"Brave", "Brave Browser 131.1.73.97", 131},
                    ReleaseCase{"NumberWithoutDot", "Build 12 of 2024", std::nullopt},
                    ReleaseCase{"Empty", "", std::nullopt}, ReleaseCase{"TrailingDot", "version 9.", std::nullopt}),
    [](const testing::TestParamInfo<ReleaseCase>& release) { return std::string(release.param.name); });

}  // namespace
}  // namespace punchtally::webdriver
