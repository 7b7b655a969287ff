#pragma once

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "process/process_tree.h"

namespace punchtally::webdriver {

// The usual install locations of chromedriver, tried after PATH.
const std::vector<std::string>& default_driver_locations();

// The chromedriver executable: the first "chromedriver" on `path_variable`
// (a PATH value), else the first executable of `fallbacks`. Raises
// SessionNotCreatedError naming the program and how to install it.
std::string locate_driver(std::string_view path_variable, const std::vector<std::string>& fallbacks);

// A chromedriver child process on a free loopback port. Stopping it stops its
// whole process tree, and the child is always reaped.
class DriverService {
 public:
  // Starts chromedriver and returns once it answers GET /status.
  static std::unique_ptr<DriverService> start();
  ~DriverService();
  DriverService(const DriverService&) = delete;
  DriverService& operator=(const DriverService&) = delete;

  const std::string& base_url() const { return base_url_; }
  std::optional<process::ProcessId> process() const { return process_; }

  // SIGTERM to the tree, a short wait, SIGKILL to the rest, then the child is
  // reaped. Later calls do nothing.
  void stop() noexcept;

 private:
  DriverService(pid_t pid, std::string base_url);
  void wait_until_ready(const std::string& executable);

  pid_t pid_;
  std::optional<process::ProcessId> process_;
  std::string base_url_;
  std::mutex stop_mutex_;
  bool stopped_ = false;
};

}  // namespace punchtally::webdriver
