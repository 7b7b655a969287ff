#include <gtest/gtest.h>

#include <algorithm>

#include "process/process_tree.h"
#include "webdriver/errors.h"
#include "webdriver/session.h"
#include "webdriver_support/own_processes.h"
#include "webdriver_support/test_browser.h"

namespace punchtally::webdriver {
namespace {

using namespace std::chrono_literals;

// Each test starts a session of its own and checks that no driver service or
// browser process of it is left running.
class SessionLifetime : public testing::Test {
 protected:
  static void SetUpTestSuite() { testing_support::adopt_orphans(); }
  void SetUp() override { ASSERT_TRUE(testing_support::no_processes_left()) << "processes left by an earlier test"; }

  // The driver service and every process below it; the browser must be there.
  static std::vector<process::ProcessId> session_tree(const Session& session) {
    const auto driver = session.driver_service_process();
    EXPECT_TRUE(driver.has_value());
    std::vector<process::ProcessId> tree = process::list_descendants(driver.value());
    const bool has_browser = std::any_of(tree.begin(), tree.end(), [](const process::ProcessId& p) {
      return testing_support::process_name(p.pid) == "chromium";
    });
    EXPECT_TRUE(has_browser);
    tree.push_back(*driver);
    return tree;
  }
};

TEST_F(SessionLifetime, QuitEndsTheBrowserAndTheDriverService) {
  const auto session = Session::start(testing_support::headless_chromium());
  const auto tree = session_tree(*session);
  session->quit();
  EXPECT_TRUE(process::wait_for_exit(tree, 1s).empty());
  EXPECT_TRUE(testing_support::no_processes_left());
  EXPECT_THROW(session->title(), TransportError);
  EXPECT_NO_THROW(session->quit());
}

TEST_F(SessionLifetime, ReleasingWithoutQuitStopsTheWholeTree) {
  auto session = Session::start(testing_support::headless_chromium());
  const auto tree = session_tree(*session);
  session.reset();
  EXPECT_TRUE(process::wait_for_exit(tree, 1s).empty());
  EXPECT_TRUE(testing_support::no_processes_left());
}

TEST_F(SessionLifetime, AGoneDriverServiceRaisesTransportErrors) {
  const auto session = Session::start(testing_support::headless_chromium());
  process::stop_process_tree(session->driver_service_process().value(), 3s);
  EXPECT_THROW(session->title(), TransportError);
  EXPECT_THROW(session->quit(), TransportError);
  EXPECT_TRUE(testing_support::no_processes_left());
}

TEST_F(SessionLifetime, ABrowserThatCannotStartRaisesSessionNotCreated) {
  auto options = testing_support::headless_chromium();
  options.binary = "/nonexistent/brave-browser-stable";
  try {
    Session::start(options);
    FAIL() << "a session was created";
  } catch (const SessionNotCreatedError& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/brave-browser-stable"), std::string::npos) << error.what();
  }
  EXPECT_TRUE(testing_support::no_processes_left());
}

}  // namespace
}  // namespace punchtally::webdriver
