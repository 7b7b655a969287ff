// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <stop_token>
#include <string>

#include "error/stop_error.h"
#include "process/process_tree.h"
#include "webdriver/browser_profile.h"
#include "webdriver/driver_service.h"
#include "webdriver/transport.h"
#include "webdriver_support/own_processes.h"

namespace punchtally::webdriver {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Far longer than a stop takes on a loaded machine, far shorter than the
// limits that would end the waits without it (120 s for a request, 20 s for
// the driver service's start).
constexpr auto STOP_DEADLINE = 10s;

// Checks that the task still waits, stops it, and says how long it took to
// end; true once it has ended within the deadline.
bool ends_on_the_stop(const std::future<void>& task, std::stop_source& stop, const std::string& what) {
  EXPECT_EQ(task.wait_for(300ms), std::future_status::timeout);
  const Clock::time_point asked = Clock::now();
  stop.request_stop();
  if (task.wait_for(STOP_DEADLINE) != std::future_status::ready) return false;
  std::cout << what << " ended " << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count()
            << " ms after the stop\n";
  return true;
}

// A loopback port that takes connections into its backlog and never answers.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 8) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "no loopback port";
    }
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() {
    if (client_ >= 0) ::close(client_);
    ::close(fd_);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Waits for a request to arrive whole enough to be seen: the caller is
  // then inside it, waiting for the reply.
  bool wait_for_request() {
    pollfd waiting{fd_, POLLIN, 0};
    if (::poll(&waiting, 1, 30000) != 1) return false;
    client_ = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    pollfd readable{client_, POLLIN, 0};
    return client_ >= 0 && ::poll(&readable, 1, 30000) == 1;
  }

 private:
  int fd_ = -1;
  int client_ = -1;
  int port_ = 0;
};

TEST(TransportStop, EndsTheRequestInFlightAndRefusesTheNext) {
  SilentServer server;
  std::stop_source stop;
  Transport transport(server.url(), 120s, stop.get_token());
  auto sent = std::async(std::launch::async, [&transport] { transport.send("GET", "/status", nullptr); });
  ASSERT_TRUE(server.wait_for_request());
  // Without a stop, the request would wait for its 120 s limit.
  ASSERT_TRUE(ends_on_the_stop(sent, stop, "request in flight"));
  EXPECT_THROW(sent.get(), StopRequestedError);
  EXPECT_THROW(transport.send("GET", "/status", nullptr), StopRequestedError);
}

// A driver service that starts and never answers, first on PATH, with the
// temporary folder in a folder of the test's own.
class HungDriverService : public testing::Test {
 protected:
  void SetUp() override {
    testing_support::adopt_orphans();
    folder_ = fs::temp_directory_path() / ("hung-driver-" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "bin");
    fs::create_directories(folder_ / "tmp");
    std::ofstream(folder_ / "bin" / "chromedriver") << "#!/bin/sh\nexec sleep 600\n";
    fs::permissions(folder_ / "bin" / "chromedriver", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    saved_path_ = path == nullptr ? "" : path;
    const char* tmpdir = std::getenv("TMPDIR");
    saved_tmpdir_ = tmpdir == nullptr ? std::nullopt : std::optional<std::string>(tmpdir);
    ::setenv("PATH", ((folder_ / "bin").string() + ":" + saved_path_).c_str(), 1);
    ::setenv("TMPDIR", (folder_ / "tmp").c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", saved_path_.c_str(), 1);
    if (saved_tmpdir_) {
      ::setenv("TMPDIR", saved_tmpdir_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
    fs::remove_all(folder_);
  }
  fs::path folder_;
  std::string saved_path_;
  std::optional<std::string> saved_tmpdir_;
};

TEST_F(HungDriverService, StartEndsOnTheStopAndLeavesNothing) {
  std::stop_source stop;
  auto started = std::async(std::launch::async, [token = stop.get_token()] { DriverService::start(token); });
  const auto hung_runs = [] {
    for (const process::ProcessId& process : testing_support::own_descendants()) {
      if (testing_support::process_name(process.pid) == "sleep") return true;
    }
    return false;
  };
  const Clock::time_point limit = Clock::now() + 30s;
  while (!hung_runs() && Clock::now() < limit) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(hung_runs()) << "the driver service did not start";
  // Without a stop, the start would wait 20 s for an answer.
  ASSERT_TRUE(ends_on_the_stop(started, stop, "driver service start"));
  EXPECT_THROW(started.get(), StopRequestedError);
  EXPECT_TRUE(testing_support::no_processes_left());
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder_ / "tmp")) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{});
}

}  // namespace
}  // namespace punchtally::webdriver
