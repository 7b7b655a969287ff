#include "webdriver/driver_service.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "webdriver/errors.h"
#include "webdriver/transport.h"

extern char** environ;

namespace punchtally::webdriver {

namespace {

constexpr std::string_view DRIVER_NAME = "chromedriver";
constexpr auto STARTUP_TIMEOUT = std::chrono::seconds(20);
constexpr auto STARTUP_POLL = std::chrono::milliseconds(20);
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
  const bool found = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                     ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  const int error = errno;
  ::close(fd);
  if (!found) {
    throw SessionNotCreatedError(std::string("Could not find a free loopback port: ") + std::strerror(error));
  }
  return ntohs(address.sin_port);
}

pid_t spawn_driver(const std::string& executable, int port) {
  std::string port_argument = "--port=" + std::to_string(port);
  std::string program = executable;
  char* argv[] = {program.data(), port_argument.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // chromedriver's banner and log would otherwise land in the program's output.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The program's own signal mask and ignored signals must not stop the
  // driver service and the browser from ending on SIGTERM.
  sigset_t no_signals;
  sigemptyset(&no_signals);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGCHLD);
  posix_spawnattr_setsigmask(&attributes, &no_signals);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = 0;
  const int error = ::posix_spawn(&pid, executable.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    throw SessionNotCreatedError("Could not start " + executable + ": " + std::strerror(error));
  }
  return pid;
}

}  // namespace

const std::vector<std::string>& default_driver_locations() {
  static const std::vector<std::string> locations{"/usr/bin/chromedriver", "/usr/lib/chromium/chromedriver"};
  return locations;
}

std::string locate_driver(std::string_view path_variable, const std::vector<std::string>& fallbacks) {
  while (!path_variable.empty()) {
    const auto colon = path_variable.find(':');
    const std::string_view directory = path_variable.substr(0, colon);
    path_variable = colon == std::string_view::npos ? std::string_view{} : path_variable.substr(colon + 1);
    if (directory.empty()) {
      continue;
    }
    const std::string candidate = std::string(directory) + "/" + std::string(DRIVER_NAME);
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

std::unique_ptr<DriverService> DriverService::start() {
  const char* path = std::getenv("PATH");
  const std::string executable = locate_driver(path == nullptr ? "" : path, default_driver_locations());
  const int port = free_loopback_port();
  const pid_t pid = spawn_driver(executable, port);
  std::unique_ptr<DriverService> service(new DriverService(pid, "http://127.0.0.1:" + std::to_string(port)));
  service->wait_until_ready(executable);
  return service;
}

DriverService::DriverService(pid_t pid, std::string base_url)
    : pid_(pid), process_(process::lookup_process(pid)), base_url_(std::move(base_url)) {}

DriverService::~DriverService() { stop(); }

void DriverService::wait_until_ready(const std::string& executable) {
  Transport probe(base_url_, std::chrono::seconds(2));
  const auto deadline = std::chrono::steady_clock::now() + STARTUP_TIMEOUT;
  for (;;) {
    try {
      probe.send("GET", "/status", nullptr);
      return;
    } catch (const WebDriverError&) {
      // Not listening yet.
    }
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      stopped_ = true;
      throw SessionNotCreatedError(executable + " ended at start-up with status " +
                                   std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)));
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      throw SessionNotCreatedError(executable + " did not answer on " + base_url_);
    }
    std::this_thread::sleep_for(STARTUP_POLL);
  }
}

void DriverService::stop() noexcept {
  const std::lock_guard lock(stop_mutex_);
  if (stopped_) {
    return;
  }
  stopped_ = true;
  if (process_) {
    process::stop_process_tree(*process_, STOP_GRACE);
  }
  // The child is not reaped yet, so its id cannot have been reused: a plain
  // kill is safe here and makes sure that waitpid returns.
  ::kill(pid_, SIGKILL);
  while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace punchtally::webdriver
