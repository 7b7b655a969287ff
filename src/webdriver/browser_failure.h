// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <utility>

#include "webdriver/errors.h"

namespace punchtally::webdriver {

// Runs `action` for a rule that absorbs every failure of the browser in it,
// and gives that failure, or nothing when the action succeeded. A page that
// did not load within the session's limit is no failure of the browser: the
// portal stopped answering, which no later step can mend, so
// PageLoadTimeoutError reaches the caller. So does a stop, and every error
// that is no WebDriverError. This is the one place that lets it through, so
// that no catch of the rules can forget to.
template <class Action>
std::optional<WebDriverError> browser_failure(Action&& action) {
  try {
    std::forward<Action>(action)();
    return std::nullopt;
  } catch (const PageLoadTimeoutError&) {
    throw;
  } catch (const WebDriverError& failure) {
    return failure;
  }
}

}  // namespace punchtally::webdriver
