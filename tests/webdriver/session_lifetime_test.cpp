// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "process/process_tree.h"
#include "webdriver/browser_profile.h"
#include "webdriver/errors.h"
#include "webdriver/session.h"
#include "webdriver_support/own_processes.h"
#include "webdriver_support/test_browser.h"

namespace punchtally::webdriver {
namespace {

using namespace std::chrono_literals;

// Far longer than the processes of a quit session take to go on a loaded
// machine; a passing test never waits it out.
constexpr auto PROCESS_END_DEADLINE = 60s;
// A release mismatch is named within this, well under the minute the driver
// service alone would wait for the browser, and generous for a loaded machine.
constexpr auto MISMATCH_DEADLINE = 40s;

// Each test starts a session of its own and checks that no driver service or
// browser process of it is left running.
class SessionLifetime : public testing::Test {
 protected:
  static void SetUpTestSuite() { testing_support::adopt_orphans(); }
  void SetUp() override { ASSERT_TRUE(testing_support::no_processes_left()) << "processes left by an earlier test"; }

  // The driver service and every process below it; the browser must be there.
  static std::vector<process::ProcessId> session_tree(const Session& session) {
    const auto driver = session.driver_service_process();
    EXPECT_TRUE(driver.has_value());
    std::vector<process::ProcessId> tree = process::list_descendants(driver.value());
    const bool has_browser = std::any_of(tree.begin(), tree.end(), [](const process::ProcessId& p) {
      return testing_support::process_name(p.pid) == "chromium";
    });
    EXPECT_TRUE(has_browser);
    tree.push_back(*driver);
    return tree;
  }

  // The browser's user data folder, from its command line.
  static std::filesystem::path user_data_folder(const std::vector<process::ProcessId>& tree) {
    for (const process::ProcessId& process : tree) {
      for (const std::string& argument : testing_support::command_line(process.pid)) {
        constexpr std::string_view FLAG = "--user-data-dir=";
        if (argument.rfind(FLAG, 0) == 0) {
          return argument.substr(FLAG.size());
        }
      }
    }
    return {};
  }
};

// The socket inodes that listen on TCP, from /proc/net/tcp and tcp6.
std::set<std::string> listening_socket_inodes() {
  std::set<std::string> inodes;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream file(table);
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
      fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
      if (state == "0A") {
        inodes.insert(inode);
      }
    }
  }
  return inodes;
}

// How many listening TCP sockets the process holds open.
int listening_sockets_of(pid_t pid) {
  const auto listening = listening_socket_inodes();
  int count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    std::error_code unreadable;
    const std::string target = std::filesystem::read_symlink(entry.path(), unreadable).string();
    if (target.rfind("socket:[", 0) == 0 && listening.count(target.substr(8, target.size() - 9)) > 0) {
      ++count;
    }
  }
  return count;
}

TEST_F(SessionLifetime, OnlyTheDriverServiceListensAndTheBrowserSpeaksDevToolsOverAPipe) {
  const auto session = Session::start(testing_support::headless_chromium());
  const auto tree = session_tree(*session);
  for (const process::ProcessId& process : tree) {
    const auto arguments = testing_support::command_line(process.pid);
    const bool is_driver = process == session->driver_service_process();
    // The driver service listens on loopback for IPv4 and IPv6.
    EXPECT_EQ(listening_sockets_of(process.pid) > 0, is_driver)
        << testing_support::process_name(process.pid) << " " << process.pid;
    for (const std::string& argument : arguments) {
      EXPECT_EQ(argument.rfind("--remote-debugging-port", 0), std::string::npos) << argument;
    }
  }
  session->quit();
}

TEST_F(SessionLifetime, TheProfileFolderIsPrivateAndGoesWithEveryEnd) {
  for (const char* end : {"quit", "release", "driver service killed"}) {
    SCOPED_TRACE(end);
    auto session = Session::start(testing_support::headless_chromium());
    const auto tree = session_tree(*session);
    // The browser's profile lies in the private folder's temporary folder.
    const auto user_data = user_data_folder(tree);
    ASSERT_TRUE(std::filesystem::is_directory(user_data)) << user_data;
    ASSERT_EQ(user_data.parent_path().filename(), "tmp") << user_data;
    const auto folder = user_data.parent_path().parent_path();
    ASSERT_EQ(folder.filename().string().rfind(PROFILE_PREFIX, 0), 0U) << folder;
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    const std::string name = end;
    if (name == "quit") {
      session->quit();
    } else if (name == "release") {
      session.reset();
    } else {
      process::stop_process_tree(session->driver_service_process().value(), 0s);
      EXPECT_THROW(session->quit(), TransportError);
    }
    EXPECT_TRUE(process::wait_for_exit(tree, 0s).empty());
    EXPECT_FALSE(std::filesystem::exists(folder));
  }
}

// An old browser either fails at once or, speaking another DevTools dialect,
// never answers; the driver service alone would wait a minute for that one.
TEST_F(SessionLifetime, ABrowserOfAnotherReleaseThanTheDriverServiceIsNamedWithBothVersions) {
  for (const char* launch : {"exit 1", "exec sleep 120"}) {
    SCOPED_TRACE(launch);
    char name[] = "/tmp/old-browser-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(name);
    const std::filesystem::path browser = folder / "chromium";
    std::ofstream(browser) << "#!/bin/sh\n"
                              "case \"$1\" in --version) echo 'Chromium 99.0.4844.51 built on Debian'; exit 0;; esac\n"
                           << launch << "\n";
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    auto options = testing_support::headless_chromium();
    options.binary = browser.string();
    const auto start = std::chrono::steady_clock::now();
    try {
      Session::start(options);
      ADD_FAILURE() << "a session was created";
    } catch (const SessionNotCreatedError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("different releases"), std::string::npos) << message;
      EXPECT_NE(message.find("Chromium 99.0.4844.51"), std::string::npos) << message;
      EXPECT_NE(message.find("ChromeDriver "), std::string::npos) << message;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, MISMATCH_DEADLINE);
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(testing_support::no_processes_left());
  }
}

TEST_F(SessionLifetime, QuitEndsTheBrowserAndTheDriverService) {
  const auto session = Session::start(testing_support::headless_chromium());
  const auto tree = session_tree(*session);
  session->quit();
  EXPECT_TRUE(process::wait_for_exit(tree, PROCESS_END_DEADLINE).empty());
  EXPECT_TRUE(testing_support::no_processes_left());
  EXPECT_THROW(session->title(), TransportError);
  EXPECT_NO_THROW(session->quit());
}

TEST_F(SessionLifetime, ReleasingWithoutQuitStopsTheWholeTree) {
  auto session = Session::start(testing_support::headless_chromium());
  const auto tree = session_tree(*session);
  session.reset();
  EXPECT_TRUE(process::wait_for_exit(tree, PROCESS_END_DEADLINE).empty());
  EXPECT_TRUE(testing_support::no_processes_left());
}

TEST_F(SessionLifetime, AGoneDriverServiceRaisesTransportErrors) {
  const auto session = Session::start(testing_support::headless_chromium());
  process::stop_process_tree(session->driver_service_process().value(), 3s);
  EXPECT_THROW(session->title(), TransportError);
  EXPECT_THROW(session->quit(), TransportError);
  EXPECT_TRUE(testing_support::no_processes_left());
}

TEST_F(SessionLifetime, ABrowserThatCannotStartRaisesSessionNotCreated) {
  auto options = testing_support::headless_chromium();
  options.binary = "/nonexistent/brave-browser-stable";
  try {
    Session::start(options);
    FAIL() << "a session was created";
  } catch (const SessionNotCreatedError& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/brave-browser-stable"), std::string::npos) << error.what();
  }
  EXPECT_TRUE(testing_support::no_processes_left());
}

}  // namespace
}  // namespace punchtally::webdriver
