// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/waiter.h"

#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

#include "error/stop_error.h"

namespace punchtally::webdriver {

void pause(const std::stop_token& stop, std::chrono::milliseconds duration) {
  // Without a stop source no request can ever arrive, so a plain sleep will do.
  if (!stop.stop_possible()) {
    std::this_thread::sleep_for(duration);
    return;
  }
  // Nothing notifies the condition: the wait ends at the time or on the stop.
  std::mutex mutex;
  // The plain std::condition_variable has no wait that takes a stop token.
  std::condition_variable_any woken;
  std::unique_lock lock(mutex);
  woken.wait_for(lock, stop, duration, [] { return false; });
  if (stop.stop_requested()) throw StopRequestedError();
}

std::string Waiter::timeout_message(const std::string& what) const {
  std::ostringstream message;
  // Dividing as double keeps fractions: 1500 ms reads "1.5 s".
  message << "Timed out after " << static_cast<double>(timeout_.count()) / 1000.0 << " s waiting for " << what;
  return message.str();
}

}  // namespace punchtally::webdriver
