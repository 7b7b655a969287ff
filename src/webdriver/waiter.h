// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <type_traits>

#include "webdriver/errors.h"
#include "webdriver/session.h"

namespace punchtally::webdriver {

// Sleeps for duration, or until stop is requested; then raises
// StopRequestedError when it is.
void pause(const std::stop_token& stop, std::chrono::milliseconds duration);

// Polls a condition on a session until it holds or the time-out passes. A
// condition is a callable taking Session& and returning bool or
// std::optional<T>; NoSuchElementError and StaleElementReferenceError count as
// "not yet", every other error propagates. The time-out raises TimeoutError;
// a stop request ends the wait with StopRequestedError.
class Waiter {
 public:
  // Ends on a stop request of the session.
  Waiter(const std::shared_ptr<Session>& session, std::chrono::milliseconds timeout,
         std::chrono::milliseconds poll = std::chrono::milliseconds(100))
      : Waiter(session, timeout, poll, session->stop_token()) {}
  // Ends on a stop request through stop instead.
  Waiter(std::shared_ptr<Session> session, std::chrono::milliseconds timeout, std::chrono::milliseconds poll,
         std::stop_token stop)
      : session_(std::move(session)), timeout_(timeout), poll_(poll), stop_(std::move(stop)) {}

  std::chrono::milliseconds timeout() const { return timeout_; }
  const std::shared_ptr<Session>& session() const { return session_; }

  template <class Condition>
  auto until(Condition condition, const std::string& what) const {
    using Result = std::invoke_result_t<Condition, Session&>;
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    for (;;) {
      try {
        Result result = condition(*session_);
        if (result) {
          if constexpr (std::is_same_v<Result, bool>) {
            return true;
          } else {
            return std::move(*result);
          }
        }
      } catch (const NoSuchElementError&) {
      } catch (const StaleElementReferenceError&) {
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        throw TimeoutError(timeout_message(what));
      }
      pause(stop_, poll_);
    }
  }

 private:
  std::string timeout_message(const std::string& what) const;

  std::shared_ptr<Session> session_;
  std::chrono::milliseconds timeout_;
  std::chrono::milliseconds poll_;
  std::stop_token stop_;
};

}  // namespace punchtally::webdriver
