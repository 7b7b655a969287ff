// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "portal/browser_prompts.h"
#include "portal/portal_error.h"
#include "portal/portal_narration.h"
#include "webdriver/session.h"
#include "webdriver/waiter.h"

namespace punchtally {

enum class BrowserMode { Windowed, Headless };

// The browser's command-line arguments for a launch, in order. "--no-sandbox"
// is passed only when the program runs as root, where Chromium needs it.
std::vector<std::string> browser_launch_arguments(BrowserMode mode);

// What a launch of the browser needs: its executable, how long a page may
// take to load and how a navigation waits for it, and the stop that ends
// every wait of the sessions launched.
struct BrowserLaunch {
  std::string browser_binary;
  std::chrono::seconds page_load_limit{30};
  webdriver::PageLoadStrategy page_load = webdriver::PageLoadStrategy::Eager;
  std::stop_token stop{};
};

// The browser under WebDriver control, launched on demand. One thread uses
// it at a time, except that close_browser may run while a task is inside a
// browser command: the session is published as one immutable snapshot, so
// every operation sees either the old session (whose commands then fail) or
// none.
class BrowserSession {
 public:
  // One consistent view of the session: all empty while no browser is open.
  struct State {
    std::shared_ptr<webdriver::Session> driver;
    std::shared_ptr<const webdriver::Waiter> wait;
    std::optional<process::ProcessId> driver_service_pid;
    BrowserMode mode = BrowserMode::Windowed;
  };

  BrowserSession(PortalNarration narration, BrowserLaunch launch);
  BrowserSession(const BrowserSession&) = delete;
  BrowserSession& operator=(const BrowserSession&) = delete;

  // Launches the browser unless a session that still answers is open; that
  // one is kept, in the mode it was launched in.
  void ensure_browser(BrowserMode mode = BrowserMode::Windowed);
  bool has_browser() const;
  // Whether the open session still answers a command. A browser that shows
  // a prompt is alive.
  bool session_is_alive() const;
  // Runs a step's work on the open browser. A failure of the browser after
  // which the session no longer answers means the browser went (closed by
  // hand, or crashed): it becomes BrowserGoneError, with the driver's
  // failure nested for the log.
  template <class Action>
  decltype(auto) on_open_browser(Action&& action) const;
  // How the browser's prompts are answered.
  BrowserPrompts& prompts() const { return *prompts_; }
  // Quits the session; the driver service's guard then ends its process tree
  // and removes the browser's profile folder.
  void close_browser();

  std::shared_ptr<const State> state() const;
  // The snapshot of an open browser, or the "Browser is not open" error.
  std::shared_ptr<const State> open_state() const;
  // The open session's parts; empty when no browser is open.
  std::shared_ptr<webdriver::Session> driver() const;
  std::shared_ptr<const webdriver::Waiter> wait() const;
  std::optional<process::ProcessId> driver_service_pid() const;

 private:
  void publish(State next);

  PortalNarration narration_;
  BrowserLaunch launch_;
  std::shared_ptr<BrowserPrompts> prompts_;
  // A lock rather than std::atomic<std::shared_ptr>, whose lock-bit
  // implementation in libstdc++ 12 ThreadSanitizer cannot follow.
  mutable std::mutex state_mutex_;
  std::shared_ptr<const State> state_;
};

template <class Action>
decltype(auto) BrowserSession::on_open_browser(Action&& action) const {
  try {
    return std::forward<Action>(action)();
  } catch (const webdriver::PageLoadTimeoutError&) {
    throw;
  } catch (const webdriver::WebDriverError&) {
    if (!has_browser() || session_is_alive()) throw;
    std::throw_with_nested(BrowserGoneError(narration_.captions()));
  }
}

}  // namespace punchtally
