// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/stand_in_portal.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

namespace punchtally::test_support {
namespace {

// Runs the portal program as a child process and speaks to it from outside. The constructor forks,
// executes the program and reads its first output line through a pipe; the base address and port
// come from that line, and the page addresses and switch requests are built on them. Stopping
// sends SIGTERM, waits, and falls back to SIGKILL. The stored wait status marks the child as
// reaped, so the destructor may follow an explicit stop.
constexpr std::string_view LISTENING = "Listening on ";
constexpr auto START_TIMEOUT = std::chrono::seconds(10);
constexpr auto STOP_GRACE = std::chrono::seconds(5);

// Empty values are left out, and the separator turns to '&' only after a pair was written, so an
// empty first value still leaves '?' for the next. Values go in unescaped and must already suit a
// URL.
std::string with_query(std::string url, const std::vector<std::pair<std::string_view, std::string_view>>& query) {
  char separator = '?';
  for (const auto& [key, value] : query) {
    if (value.empty()) continue;
    url += separator;
    url += key;
    url += '=';
    url += value;
    separator = '&';
  }
  return url;
}

// The server's first line of output; fails when the server ends or stays
// silent first.
std::string read_first_line(int fd) {
  // One deadline covers the whole line, so interrupted calls and partial reads don't extend the
  // wait.
  const auto deadline = std::chrono::steady_clock::now() + START_TIMEOUT;
  std::string line;
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd readable{fd, POLLIN, 0};
    // A negative timeout would make poll wait forever, so time already run out becomes 0.
    const int ready = poll(&readable, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) throw std::runtime_error("punchtally-portal did not announce its address in time");
    char chunk[256];
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    // A read of 0 means that every write end is closed, as when the child has ended.
    if (got <= 0) throw std::runtime_error("punchtally-portal ended before announcing its address");
    line.append(chunk, static_cast<std::size_t>(got));
    // The line may arrive in several chunks; whatever follows the line break in the last one is
    // dropped.
    if (const std::size_t end = line.find('\n'); end != std::string::npos) return line.substr(0, end);
  }
}

}  // namespace

std::string portal_binary_path() { return PUNCHTALLY_PORTAL_BINARY; }

std::string sample_report_path() { return PUNCHTALLY_SAMPLE_REPORT_PATH; }

std::string sample_report_text() {
  std::ifstream file(sample_report_path(), std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + sample_report_path());
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

StandInPortal::StandInPortal() : StandInPortal(StandInPortalOptions{}) {}

StandInPortal::StandInPortal(const StandInPortalOptions& options) {
  std::vector<std::string> arguments{
      portal_binary_path(), "--port",        std::to_string(options.port), "--user", options.user,
      "--password",         options.password};
  if (options.report_file) {
    arguments.emplace_back("--report");
    arguments.push_back(*options.report_file);
  }
  if (options.slow_assets_ms > 0) {
    arguments.emplace_back("--slow-assets");
    arguments.push_back(std::to_string(options.slow_assets_ms));
  }
  // Built before the fork: the child may only make async-signal-safe calls.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // The pointers lead into the strings of arguments, which must stay unchanged until execv. The
  // closing null ends the list for execv.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int output[2];
  // Close-on-exec keeps both pipe ends out of executed programs. The copy that dup2 puts on
  // standard output doesn't carry the flag, so it survives.
  if (pipe2(output, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) {
    const int error = errno;
    close(output[0]);
    close(output[1]);
    throw std::system_error(error, std::generic_category(), "fork");
  }
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, no death signal would come. A changed parent id
    // reveals that, which is why the parent's id is read before the fork.
    if (getppid() != parent) _exit(127);
    dup2(output[1], STDOUT_FILENO);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the test process.
    _exit(127);
  }
  // With its own write end open, the parent would never see the end of the pipe when the child
  // dies.
  close(output[1]);

  std::string line;
  try {
    line = read_first_line(output[0]);
  } catch (...) {
    close(output[0]);
    // The destructor doesn't run for an object whose constructor throws, so the child must be
    // stopped here.
    stop();
    throw;
  }
  close(output[0]);
  if (!line.starts_with(LISTENING) || !line.ends_with('/')) {
    stop();
    throw std::runtime_error("punchtally-portal announced an unexpected line: " + line);
  }
  base_url_ = line.substr(LISTENING.size());
  const std::size_t colon = base_url_.rfind(':');
  port_ = std::stoi(base_url_.substr(colon + 1));
}

StandInPortal::~StandInPortal() { stop(); }

std::string StandInPortal::sign_in_url(std::string_view login_variant, std::string_view code_variant,
                                       std::string_view prompt_variant, std::string_view account_variant,
                                       std::string_view notice) const {
  return with_query(base_url_, {{"login", login_variant},
                                {"code", code_variant},
                                {"prompt", prompt_variant},
                                {"account", account_variant},
                                {"notice", notice}});
}

std::string StandInPortal::criteria_url(const PortalVariants& variants) const {
  // The base address ends in a slash, so the path begins without one. The login, code and account
  // variants play no part here.
  return with_query(base_url_ + "Report/Select/115", {{"fields", variants.fields},
                                                      {"submit", variants.submit},
                                                      {"result", variants.result},
                                                      {"design", variants.design},
                                                      {"periods", variants.periods},
                                                      {"prompt", variants.prompt},
                                                      {"notice", variants.notice}});
}

namespace {

void switch_portal(int port, const char* path) {
  httplib::Client client("127.0.0.1", port);
  const httplib::Result result = client.Post(path);
  // An absent result means that no response came; otherwise only status 204 counts as taken.
  if (!result || result->status != 204) {
    throw std::runtime_error(std::string("the stand-in portal did not take ") + path);
  }
}

}  // namespace

void StandInPortal::end_sessions() const { switch_portal(port_, "/stand-in/end-sessions"); }
void StandInPortal::stop_answering() const { switch_portal(port_, "/stand-in/stop-answering"); }
void StandInPortal::answer_again() const { switch_portal(port_, "/stand-in/answer-again"); }

int StandInPortal::stop() {
  // Once reaped, the process id may belong to another process, so it must not be signalled again.
  if (wait_status_) return *wait_status_;
  kill(pid_, SIGTERM);
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + STOP_GRACE;
  pid_t waited = 0;
  // With WNOHANG, waitpid gives 0 while the child still runs; any other result ends the polling.
  while ((waited = waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (waited == 0) {
    kill(pid_, SIGKILL);
    // SIGKILL can't be caught, so this wait blocks without a deadline and repeats only when a
    // signal interrupts it.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  wait_status_ = status;
  return status;
}

}  // namespace punchtally::test_support
