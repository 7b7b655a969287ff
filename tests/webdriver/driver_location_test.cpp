// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/driver_service.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "webdriver/errors.h"

namespace punchtally::webdriver {
namespace {

namespace fs = std::filesystem;

// Checks how locate_driver picks a chromedriver from a colon-separated search path and a list of
// fallback files. The fixture builds a temporary tree whose bin folder may receive a driver while
// empty stays empty, and make_file adds programs to it before a test searches. Each test passes
// its own path variable and fallbacks instead of the machine's.
class DriverLocation : public testing::Test {
 protected:
  void SetUp() override {
    directory_ = fs::temp_directory_path() / ("driver-location-" + std::to_string(::getpid()));
    fs::create_directories(directory_ / "bin");
    fs::create_directories(directory_ / "empty");
  }
  // The process id in the folder's name is the same for the tests of one run, so a driver left in
  // bin would reach the next test.
  void TearDown() override { fs::remove_all(directory_); }
  std::string make_file(const std::string& relative, bool executable) {
    const fs::path path = directory_ / relative;
    // The temporary stream closes at the end of this statement, so the text is written before the
    // mode may become read-only.
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read);
    return path.string();
  }
  fs::path directory_;
};

TEST_F(DriverLocation, PrefersPathThenTheFallbacksInOrder) {
  const std::string on_path = make_file("bin/chromedriver", true);
  const std::string fallback = make_file("fallback-chromedriver", true);
  // Gives "<dir>/empty::<dir>/bin": neither a folder without the driver nor the empty entry
  // between the colons may end the search.
  const std::string path_variable = (directory_ / "empty").string() + "::" + (directory_ / "bin").string();
  EXPECT_EQ(locate_driver(path_variable, {fallback}), on_path);
  // The first fallback does not exist, so the search must go on to the second.
  EXPECT_EQ(locate_driver((directory_ / "empty").string(), {(directory_ / "missing").string(), fallback}), fallback);
}

TEST_F(DriverLocation, SkipsFilesThatAreNotExecutable) {
  make_file("bin/chromedriver", false);
  EXPECT_THROW(locate_driver((directory_ / "bin").string(), {}), SessionNotCreatedError);
}

TEST_F(DriverLocation, AMissingDriverNamesTheProgramAndHowToInstallIt) {
  try {
    locate_driver((directory_ / "empty").string(), {(directory_ / "missing").string()});
    FAIL() << "no error raised";
  } catch (const SessionNotCreatedError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("chromedriver"), std::string::npos) << message;
    EXPECT_NE(message.find("apt-get install chromium-driver"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace punchtally::webdriver
