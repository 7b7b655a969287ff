// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/program_version.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>

#include "text/ascii.h"

// Finds out whether a browser and its driver service differ in major release, by running each with
// --version. release_mismatch() gets one output line per program from program_version(), reduces
// it to a number with major_release() and builds a message only when both numbers are known and
// differ. A failure at either step becomes nullopt, so a caller cannot tell a match from a version
// that could not be read.
extern char** environ;

namespace punchtally::webdriver {

namespace {

constexpr auto VERSION_TIMEOUT = std::chrono::seconds(5);

}  // namespace

std::optional<std::string> program_version(const std::string& program) {
  int ends[2];
  // Close-on-exec keeps both pipe ends out of the program; the dup2 action below clears that flag
  // on the copy that becomes its standard output.
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string path = program;
  std::string flag = "--version";
  char* argv[] = {path.data(), flag.data(), nullptr};
  pid_t pid = 0;
  const int error = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (error != 0) {
    ::close(ends[0]);
    return std::nullopt;
  }
  std::string output;
  const auto deadline = std::chrono::steady_clock::now() + VERSION_TIMEOUT;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd watch{ends[0], POLLIN, 0};
    if (left.count() <= 0 || ::poll(&watch, 1, static_cast<int>(left.count())) <= 0) {
      break;
    }
    char buffer[512];
    const ssize_t length = ::read(ends[0], buffer, sizeof buffer);
    // End of file could not arrive if this process still held the write end, which is why it was
    // closed after the spawn.
    if (length <= 0) {
      break;
    }
    output.append(buffer, static_cast<std::size_t>(length));
  }
  ::close(ends[0]);
  // The child is not reaped yet, so its id still names it.
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  // Without a newline, find() gives npos and substr() takes the whole output.
  const auto end = output.find('\n');
  std::string line = output.substr(0, end);
  if (line.empty()) {
    return std::nullopt;
  }
  return line;
}

std::optional<int> major_release(std::string_view version_line) {
  for (std::size_t start = 0; start < version_line.size(); ++start) {
    // Only the first digit of a run starts a number: in "Chromium 156.0" the reading starts at the
    // 1, gives 156 and finds a dot and a digit after it.
    if (!is_ascii_digit(version_line[start]) || (start > 0 && is_ascii_digit(version_line[start - 1]))) {
      continue;
    }
    std::size_t end = start;
    int major = 0;
    // The limit keeps major at 999999 or less, so it cannot overflow. In 1234567.8 the reading
    // stops at 123456, and the 7 that follows is no dot, so the number is passed over.
    while (end < version_line.size() && is_ascii_digit(version_line[end]) && major < 100000) {
      major = major * 10 + static_cast<int>(ascii_digit_value(version_line[end]));
      ++end;
    }
    if (end + 1 < version_line.size() && version_line[end] == '.' && is_ascii_digit(version_line[end + 1])) {
      return major;
    }
  }
  return std::nullopt;
}

std::optional<std::string> release_mismatch(const std::string& browser, const std::string& driver) {
  const auto browser_version = program_version(browser);
  const auto driver_version = program_version(driver);
  if (!browser_version || !driver_version) {
    return std::nullopt;
  }
  const auto browser_major = major_release(*browser_version);
  const auto driver_major = major_release(*driver_version);
  if (!browser_major || !driver_major || *browser_major == *driver_major) {
    return std::nullopt;
  }
  return "The browser and its driver service come from different releases: " + browser + " is \"" + *browser_version +
         "\" but " + driver + " is \"" + *driver_version +
         "\". Install the driver service of the browser's release (for Debian's chromium, the chromium-driver "
         "package of the same version), or a browser that matches the driver service.";
}

}  // namespace punchtally::webdriver
