// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/browser_session.h"

#include <unistd.h>

#include <chrono>
#include <utility>

#include "portal/portal_error.h"
#include "webdriver/errors.h"

namespace punchtally {

namespace {

constexpr auto DEFAULT_WAIT = std::chrono::seconds(30);

std::shared_ptr<webdriver::Session> build_driver(BrowserMode mode, const BrowserLaunch& launch,
                                                 const std::shared_ptr<BrowserPrompts>& prompts) {
  if (::access(launch.browser_binary.c_str(), X_OK) != 0) {
    throw webdriver::SessionNotCreatedError(
        "The browser " + launch.browser_binary +
        " is not installed. Install it, or build Punchtally with PUNCHTALLY_BROWSER_BINARY naming an installed "
        "Chromium-family browser (for example -DPUNCHTALLY_BROWSER_BINARY=/usr/bin/chromium).");
  }
  return webdriver::Session::start({launch.browser_binary, browser_launch_arguments(mode), launch.page_load_limit,
                                    launch.page_load, launch.stop,
                                    [prompts](const std::string& text) { return prompts->answer(text); }});
}

}  // namespace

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

BrowserSession::BrowserSession(PortalNarration narration, BrowserLaunch launch)
    : narration_(std::move(narration)),
      launch_(std::move(launch)),
      prompts_(std::make_shared<BrowserPrompts>(narration_)),
      state_(std::make_shared<const State>()) {}

bool BrowserSession::session_is_alive() const {
  const auto current = driver();
  if (!current) {
    return false;
  }
  try {
    current->current_url();
    return true;
  } catch (const webdriver::UnexpectedAlertOpenError&) {
    // The browser answered; a prompt of the page holds its commands.
    return true;
  } catch (const webdriver::PageLoadTimeoutError&) {
    // The browser answered; it is its page that the portal left loading.
    return true;
  } catch (const webdriver::WebDriverError&) {
    return false;
  }
}

bool BrowserSession::has_browser() const { return driver() != nullptr; }

void BrowserSession::ensure_browser(BrowserMode mode) {
  const auto current = state();
  if (current->driver) {
    try {
      current->driver->title();
      return;
    } catch (const webdriver::UnexpectedAlertOpenError&) {
      // A browser that shows a prompt still answers.
      return;
    } catch (const webdriver::PageLoadTimeoutError&) {
      // A browser whose page the portal left loading still answers.
      return;
    } catch (const webdriver::WebDriverError&) {
      // A session that no longer answers is forgotten; the driver service's
      // id stays until the launch below replaces it.
      publish({nullptr, nullptr, current->driver_service_pid});
    }
  }
  auto driver = build_driver(mode, launch_, prompts_);
  auto waiter = std::make_shared<const webdriver::Waiter>(driver, DEFAULT_WAIT);
  const std::optional<process::ProcessId> service = driver->driver_service_process();
  publish({std::move(driver), std::move(waiter), service, mode});
}

void BrowserSession::close_browser() {
  const auto current = state();
  if (!current->driver) {
    narration_.log("Browser is already closed.");
    return;
  }
  // The quit stops the driver service's guard, which ends the whole tree and
  // removes the profile folder whether or not the driver service answered.
  try {
    current->driver->quit();
    narration_.log("Browser closed.");
  } catch (const webdriver::WebDriverError& error) {
    narration_.log(std::string("Error closing browser cleanly: ") + error.what());
  }
  publish({});
}

std::shared_ptr<const BrowserSession::State> BrowserSession::state() const {
  const std::lock_guard lock(state_mutex_);
  return state_;
}

std::shared_ptr<const BrowserSession::State> BrowserSession::open_state() const {
  auto current = state();
  if (!current->driver) {
    throw BrowserNotOpenError();
  }
  return current;
}

std::shared_ptr<webdriver::Session> BrowserSession::driver() const { return state()->driver; }

std::shared_ptr<const webdriver::Waiter> BrowserSession::wait() const { return state()->wait; }

std::optional<process::ProcessId> BrowserSession::driver_service_pid() const { return state()->driver_service_pid; }

void BrowserSession::publish(State next) {
  std::shared_ptr<const State> published = std::make_shared<const State>(std::move(next));
  {
    const std::lock_guard lock(state_mutex_);
    state_.swap(published);
  }
  // The snapshot replaced may hold the last share of a session, whose end
  // stops its driver service: that happens here, outside the lock.
}

}  // namespace punchtally
