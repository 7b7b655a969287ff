// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/driver_service.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "error/stop_error.h"
#include "process/process_error.h"
#include "webdriver/browser_profile.h"
#include "webdriver/command_table.h"
#include "webdriver/errors.h"
#include "webdriver/transport.h"
#include "webdriver/waiter.h"

extern char** environ;

namespace punchtally::webdriver {

namespace {

constexpr std::string_view DRIVER_NAME = "chromedriver";
constexpr auto STARTUP_TIMEOUT = std::chrono::seconds(20);
constexpr auto STARTUP_POLL = std::chrono::milliseconds(5);
constexpr auto STOP_GRACE = std::chrono::seconds(3);

bool is_executable_file(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// The kernel hands out a free port for port 0; it stays free for the short
// moment until chromedriver binds it.
int free_loopback_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    throw SessionNotCreatedError(std::string("Could not open a socket to find a free port: ") + std::strerror(errno));
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  // getsockname writes the port that the kernel chose back into address, which still holds 0 after
  // bind.
  const bool found = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                     ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  // Read before close, which can change errno.
  const int error = errno;
  ::close(fd);
  if (!found) {
    throw SessionNotCreatedError(std::string("Could not find a free loopback port: ") + std::strerror(error));
  }
  return ntohs(address.sin_port);
}

// The driver service's environment: the program's, with the temporary folder
// moved into the session's private folder, where the driver service and the
// browser make their own temporary folders (the profile the driver service
// would make, the browser's single-instance socket) and whence they are
// removed with it, even after a kill.
std::vector<std::string> driver_environment(const BrowserProfile& profile) {
  std::vector<std::string> environment;
  // An inherited TMPDIR is left out rather than followed by a second one, since with two entries
  // it would depend on the reader which of them counts. The "=" in the prefix keeps variables
  // whose names merely begin with TMPDIR.
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    if (text.rfind("TMPDIR=", 0) != 0) {
      environment.emplace_back(text);
    }
  }
  environment.push_back("TMPDIR=" + profile.temporary().string());
  return environment;
}

}  // namespace

const std::vector<std::string>& default_driver_locations() {
  static const std::vector<std::string> locations{"/usr/bin/chromedriver", "/usr/lib/chromium/chromedriver"};
  return locations;
}

std::string locate_driver(std::string_view path_variable, const std::vector<std::string>& fallbacks) {
  // Takes one directory off the front per round: "/a::/b" gives "/a", an empty entry and "/b".
  // Empty entries, which a shell would read as the current directory, are skipped. The last entry
  // has no colon, so the remainder becomes empty and the loop ends.
  while (!path_variable.empty()) {
    const auto colon = path_variable.find(':');
    const std::string_view directory = path_variable.substr(0, colon);
    path_variable = colon == std::string_view::npos ? std::string_view{} : path_variable.substr(colon + 1);
    if (directory.empty()) {
      continue;
    }
    std::string candidate = std::string(directory) + "/" + std::string(DRIVER_NAME);
    if (is_executable_file(candidate)) {
      return candidate;
    }
  }
  for (const std::string& candidate : fallbacks) {
    if (is_executable_file(candidate)) {
      return candidate;
    }
  }
  std::string searched = "PATH";
  for (const std::string& candidate : fallbacks) {
    searched += ", " + candidate;
  }
  throw SessionNotCreatedError(
      "The browser's WebDriver driver service chromedriver was not found (searched " + searched +
      "). Install it, for example with \"apt-get install chromium-driver\", or put chromedriver on PATH.");
}

std::unique_ptr<DriverService> DriverService::start(const std::stop_token& interrupt) {
  if (interrupt.stop_requested()) throw StopRequestedError();
  const char* path = std::getenv("PATH");
  const std::string executable = locate_driver(path == nullptr ? "" : path, default_driver_locations());
  remove_stale_profiles();
  auto profile = std::make_unique<BrowserProfile>();
  const int port = free_loopback_port();
  process::GuardedLaunch launch;
  launch.arguments = {executable, "--port=" + std::to_string(port)};
  launch.environment = driver_environment(*profile);
  launch.cleanup_folder = profile->folder().string();
  launch.held_descriptor = profile->lock_descriptor();
  launch.grace = STOP_GRACE;
  std::unique_ptr<process::Guard> guard;
  try {
    guard = process::Guard::start(launch);
  } catch (const process::ProcessError& error) {
    throw SessionNotCreatedError(std::string("Could not start ") + executable + ": " + error.code().message());
  }
  std::unique_ptr<DriverService> service(
      new DriverService(std::move(guard), std::move(profile), executable, "http://127.0.0.1:" + std::to_string(port)));
  service->wait_until_ready(executable, interrupt);
  return service;
}

// The initialisers run in the order in which the members are declared: guard_ comes before
// process_, so program() is asked of the member, as the parameter is already moved from.
DriverService::DriverService(std::unique_ptr<process::Guard> guard, std::unique_ptr<BrowserProfile> profile,
                             std::string executable, std::string base_url)
    : guard_(std::move(guard)),
      profile_(std::move(profile)),
      executable_(std::move(executable)),
      process_(guard_->program()),
      base_url_(std::move(base_url)) {}

DriverService::~DriverService() { stop(); }

void DriverService::wait_until_ready(const std::string& executable, const std::stop_token& interrupt) {
  // A stop raises StopRequestedError out of the probe or the pause; the
  // service's end then stops chromedriver.
  Transport probe(base_url_, std::chrono::seconds(2), interrupt);
  const auto deadline = std::chrono::steady_clock::now() + STARTUP_TIMEOUT;
  for (;;) {
    try {
      probe.send(method_text(STATUS.method), command_path(STATUS), nullptr);
      return;
    } catch (const WebDriverError&) {
      // Not listening yet.
    }
    if (const auto status = guard_->ended()) {
      stop();
      throw SessionNotCreatedError(executable + " ended at start-up with status " + std::to_string(*status));
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      throw SessionNotCreatedError(executable + " did not answer on " + base_url_);
    }
    pause(interrupt, STARTUP_POLL);
  }
}

// The mutex is held until the work is done, not just while the flag is set: a second caller waits
// for the first and returns when the tree has ended.
void DriverService::stop() noexcept {
  const std::lock_guard lock(stop_mutex_);
  if (stopped_) {
    return;
  }
  stopped_ = true;
  // The guard ends the tree, waits for every process of it and removes the
  // profile folder; removing it here as well covers a guard that was killed.
  guard_->stop();
  profile_->remove();
}

}  // namespace punchtally::webdriver
