// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/rosnet_automation.h"

#include <unistd.h>

#include "portal/portal_error.h"
#include "punchtally/build_constants.h"

namespace punchtally {

PortalAddresses default_portal_addresses() { return {BRAVE_BINARY, ROSNET_URL, EMPLOYEE_PUNCH_SELECT_URL}; }

std::vector<std::string> browser_launch_arguments(BrowserMode mode) {
  std::vector<std::string> arguments;
  if (mode == BrowserMode::Headless) {
    arguments.emplace_back("--headless=new");
  }
  arguments.emplace_back("--start-maximized");
  arguments.emplace_back("--disable-gpu");
  // Chromium will not start as root with its sandbox on; a desktop user's
  // browser keeps it.
  if (::geteuid() == 0) {
    arguments.emplace_back("--no-sandbox");
  }
  arguments.emplace_back("--disable-dev-shm-usage");
  return arguments;
}

RosnetAutomation::RosnetAutomation(LogSink logger_sink, PortalAddresses addresses, PortalLimits limits, StepSink steps,
                                   std::stop_token stop)
    : logger(std::move(logger_sink)),
      steps_(std::move(steps)),
      addresses_(std::move(addresses)),
      limits_(limits),
      stop_(std::move(stop)),
      state_(std::make_shared<const BrowserState>()) {}

void RosnetAutomation::log(const std::string& message) const { logger(message); }

void RosnetAutomation::step(TaskStep begun) const {
  if (steps_) steps_(begun);
}

std::optional<process::ProcessId> RosnetAutomation::driver_service_pid() const { return state()->driver_service_pid; }

std::shared_ptr<const RosnetAutomation::BrowserState> RosnetAutomation::open_state() const {
  auto current = state();
  if (!current->driver) {
    throw BrowserNotOpenError();
  }
  return current;
}

std::shared_ptr<webdriver::Session> RosnetAutomation::require_driver() const { return open_state()->driver; }

std::shared_ptr<const RosnetAutomation::BrowserState> RosnetAutomation::state() const { return state_.load(); }

void RosnetAutomation::publish(BrowserState next) {
  state_.store(std::make_shared<const BrowserState>(std::move(next)));
}

}  // namespace punchtally
