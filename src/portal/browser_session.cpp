// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/rosnet_automation.h"

#include <unistd.h>

#include <chrono>
#include <exception>
#include <utility>

#include "error/error.h"
#include "process/process_tree.h"
#include "webdriver/errors.h"

namespace punchtally {

namespace {

constexpr auto DEFAULT_WAIT = std::chrono::seconds(30);
constexpr auto KILL_GRACE = std::chrono::seconds(3);

}  // namespace

std::shared_ptr<webdriver::Session> RosnetAutomation::build_driver(BrowserMode mode, const std::string& browser_binary,
                                                                   std::chrono::seconds page_load_limit,
                                                                   webdriver::PageLoadStrategy page_load,
                                                                   std::stop_token stop) {
  if (::access(browser_binary.c_str(), X_OK) != 0) {
    throw webdriver::SessionNotCreatedError(
        "The browser " + browser_binary +
        " is not installed. Install it, or build Punchtally with PUNCHTALLY_BROWSER_BINARY naming an installed "
        "Chromium-family browser (for example -DPUNCHTALLY_BROWSER_BINARY=/usr/bin/chromium).");
  }
  return webdriver::Session::start(
      {browser_binary, browser_launch_arguments(mode), page_load_limit, page_load, std::move(stop)});
}

bool RosnetAutomation::session_is_alive() const {
  const auto current = state()->driver;
  if (!current) {
    return false;
  }
  try {
    current->current_url();
    return true;
  } catch (const webdriver::PageLoadTimeoutError&) {
    // The browser answered; it is its page that the portal left loading.
    return true;
  } catch (const Error&) {
    return false;
  }
}

bool RosnetAutomation::has_browser() const { return state()->driver != nullptr; }

void RosnetAutomation::ensure_browser(BrowserMode mode) {
  const auto current = state();
  if (current->driver) {
    try {
      current->driver->title();
      return;
    } catch (const webdriver::PageLoadTimeoutError&) {
      // A browser whose page the portal left loading still answers.
      return;
    } catch (const std::exception&) {
      // A session that no longer answers is forgotten; the driver service's
      // id stays until the launch below replaces it.
      publish({nullptr, nullptr, current->driver_service_pid});
    }
  }
  auto driver = build_driver(mode, addresses_.browser_binary, limits_.page_load, addresses_.page_load, stop_);
  auto waiter = std::make_shared<const webdriver::Waiter>(driver, DEFAULT_WAIT);
  std::optional<process::ProcessId> service;
  try {
    service = driver->driver_service_process();
  } catch (const std::exception&) {
    // The session works without it; closing it then kills no process tree.
  }
  publish({std::move(driver), std::move(waiter), service, mode});
}

void RosnetAutomation::force_kill_browser_process_tree() {
  const auto service = state()->driver_service_pid;
  if (!service || service->pid == 0) {
    return;
  }
  // Stops nothing when the id now names another process than the driver
  // service that was started: an ended process's id can be reused.
  process::stop_process_tree(*service, KILL_GRACE);
}

void RosnetAutomation::close_browser() {
  const auto current = state();
  if (!current->driver) {
    log("Browser is already closed.");
    return;
  }
  // The tree is listed before the quit: once the driver service has ended, its
  // helpers would no longer be found below it, yet may still be running.
  std::vector<process::ProcessId> tree;
  if (current->driver_service_pid) {
    tree = process::list_descendants(*current->driver_service_pid);
    tree.push_back(*current->driver_service_pid);
  }
  try {
    current->driver->quit();
    log("Browser closed.");
  } catch (const std::exception& error) {
    log(std::string("Error closing browser cleanly: ") + error.what());
  }
  try {
    force_kill_browser_process_tree();
    for (const process::ProcessId& process : process::wait_for_exit(tree, KILL_GRACE)) {
      process::kill_process(process);
    }
  } catch (const std::exception&) {
    // Failures of the kill are not reported.
  }
  publish({});
}

}  // namespace punchtally
