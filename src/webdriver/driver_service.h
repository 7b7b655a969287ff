// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "process/guard.h"
#include "process/process_tree.h"
#include "webdriver/browser_profile.h"

namespace punchtally::webdriver {

// The usual install locations of chromedriver, tried after PATH.
const std::vector<std::string>& default_driver_locations();

// The chromedriver executable: the first "chromedriver" on `path_variable`
// (a PATH value), else the first executable of `fallbacks`. Raises
// SessionNotCreatedError naming the program and how to install it.
std::string locate_driver(std::string_view path_variable, const std::vector<std::string>& fallbacks);

// A chromedriver on a free loopback port, run under a guard process with a
// private profile folder. Stopping it, or this program ending in any way,
// ends its whole process tree and removes the folder.
class DriverService {
 public:
  // Starts chromedriver and returns once it answers GET /status. A stop
  // requested through `interrupt` meanwhile ends the start at once:
  // chromedriver is stopped and StopRequestedError raised.
  static std::unique_ptr<DriverService> start(const std::stop_token& interrupt = {});
  ~DriverService();
  DriverService(const DriverService&) = delete;
  DriverService& operator=(const DriverService&) = delete;

  const std::string& base_url() const { return base_url_; }
  std::optional<process::ProcessId> process() const { return process_; }
  const std::string& executable() const { return executable_; }

  // SIGTERM to the tree, a short wait, SIGKILL to the rest; returns once every
  // process of the tree has ended and the folder is gone. Later calls do nothing.
  void stop() noexcept;

 private:
  DriverService(std::unique_ptr<process::Guard> guard, std::unique_ptr<BrowserProfile> profile, std::string executable,
                std::string base_url);
  void wait_until_ready(const std::string& executable, const std::stop_token& interrupt);

  std::unique_ptr<process::Guard> guard_;
  std::unique_ptr<BrowserProfile> profile_;
  std::string executable_;
  std::optional<process::ProcessId> process_;
  std::string base_url_;
  std::mutex stop_mutex_;
  bool stopped_ = false;
};

}  // namespace punchtally::webdriver
