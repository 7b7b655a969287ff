// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/browser_failure.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "error/stop_error.h"
#include "webdriver/errors.h"

namespace punchtally::webdriver {
namespace {

// What came out of browser_failure: nothing, the failure it gave, or the
// error that went through it.
struct Outcome {
  // Set only after raise() has returned, so it stays false whenever something was thrown.
  bool ran_to_the_end = false;
  // The error code and the message joined by ": ", as in "timeout: waited".
  std::optional<std::string> failure;
  // Stays empty when no error left browser_failure; the prefix tells which handler caught one.
  std::string through;
};

// Runs raise inside browser_failure and turns the three possible ends into plain values that a
// case can compare. An error of a type not caught here would leave this function and fail the
// test.
Outcome outcome_of(const std::function<void()>& raise) {
  Outcome outcome;
  try {
    const std::optional<WebDriverError> failure = browser_failure([&] {
      raise();
      outcome.ran_to_the_end = true;
    });
    if (failure) outcome.failure = std::string(failure->error()) + ": " + failure->what();
  } catch (const PageLoadTimeoutError& error) {
    // Handlers are tried in order, so the particular errors stand before Error, which would
    // otherwise take any of them that derive from it.
    outcome.through = std::string("page load: ") + error.what();
  } catch (const StopRequestedError&) {
    outcome.through = "stop";
  } catch (const Error& error) {
    outcome.through = std::string("error: ") + error.what();
  }
  return outcome;
}

struct FailureCase {
  const char* name;
  std::function<void()> raise;
  std::optional<std::string> failure;
  std::string through;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name instead of
// its raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class BrowserFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(BrowserFailure, GivesTheBrowsersFailuresAndLetsThePortalsSilenceAndAStopThrough) {
  const FailureCase& c = GetParam();
  const Outcome outcome = outcome_of(c.raise);
  EXPECT_EQ(outcome.failure, c.failure);
  EXPECT_EQ(outcome.through, c.through);
  // The callable may finish only in a case that expects neither a failure nor an error passing
  // through.
  EXPECT_EQ(outcome.ran_to_the_end, !c.failure && c.through.empty());
}

// The two time-outs must part ways: a waiter's TimeoutError comes back as a failure, while
// PageLoadTimeoutError passes through. A lost driver service counts as a browser failure, but a
// plain Error does not.
INSTANTIATE_TEST_SUITE_P(
    Raised, BrowserFailure,
    testing::Values(
        FailureCase{"Nothing", [] {}, std::nullopt, ""},
        FailureCase{"StaleElement", [] { throw StaleElementReferenceError("gone"); }, "stale element reference: gone",
                    ""},
        FailureCase{"NoSuchWindow", [] { throw NoSuchWindowError("closed"); }, "no such window: closed", ""},
        FailureCase{"ClickIntercepted", [] { throw WebDriverError("element click intercepted", "covered"); },
                    "element click intercepted: covered", ""},
        FailureCase{"WaiterTimeOut", [] { throw TimeoutError("waited"); }, "timeout: waited", ""},
        FailureCase{"DriverServiceGone", [] { throw TransportError("refused"); }, "transport error: refused", ""},
        FailureCase{"PageLoad", [] { throw PageLoadTimeoutError("no answer"); }, std::nullopt, "page load: no answer"},
        FailureCase{"Stop", [] { throw StopRequestedError(); }, std::nullopt, "stop"},
        FailureCase{"ProgramError", [] { throw Error("not the browser"); }, std::nullopt, "error: not the browser"}),
    [](const testing::TestParamInfo<FailureCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace punchtally::webdriver
