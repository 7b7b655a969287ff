// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/captions.h"
#include "error/stop_error.h"
#include "portal/log_capture.h"
#include "portal/portal_error.h"
#include "portal/result_rows.h"
#include "portal/rosnet_automation.h"
#include "process/process_tree.h"
#include "support/stand_in_portal_addresses.h"
#include "support/wired_automation.h"
#include "webdriver_support/own_processes.h"

namespace punchtally {
namespace {

using test_support::WiredAutomation;

using namespace std::chrono_literals;

const std::string SIGNED_OUT =
    "The ROSNET portal has signed you out. Press \"1) Login\" to sign in again, then run the export.";
// Short, so that a portal that stops answering is seen soon; the program's
// own limit is 30 s.
constexpr auto PAGE_LOAD_LIMIT = 3s;
// Generous: the road must end on the page-load limit, long before the
// client's own HTTP limit of two minutes.
constexpr auto ERROR_DEADLINE = 60s;

// The portal as a preparer meets it after some time: it ends the session, or
// stops answering. One stand-in portal and one browser, signed in once, serve
// every case; each case leaves the browser signed in for the next.
class PortalMoods : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing_support::adopt_orphans();
    shared_portal = std::make_unique<test_support::StandInPortal>();
    shared_automation = std::make_unique<WiredAutomation>(shared_log.sink(), window_captions(),
                                                          test_support::stand_in_portal_addresses(*shared_portal),
                                                          PortalLimits{PAGE_LOAD_LIMIT});
    sign_in();
    shared_service = shared_automation->units->browser.driver_service_pid();
  }

  static void TearDownTestSuite() {
    shared_portal->answer_again();
    shared_automation->close_browser();
    auto processes = testing_support::own_descendants();
    std::erase_if(processes, [](const process::ProcessId& p) { return p.pid == shared_portal->pid(); });
    for (const process::ProcessId& process : process::wait_for_exit(processes, 5s)) {
      ADD_FAILURE() << "left running: " << process.pid << " " << testing_support::process_name(process.pid);
    }
    shared_automation.reset();
    shared_portal.reset();
  }

  void TearDown() override {
    // Every case works in the one browser it began with.
    EXPECT_EQ(shared_automation->units->browser.driver_service_pid(), shared_service);
  }

  static void sign_in() {
    shared_automation->login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                             BrowserMode::Headless);
  }

  // Leaves the signed-in first tab alone, and opens the report's criteria
  // page as "2) Open Punch Report" does when no tab shows it: in a new tab.
  static void open_report_in_a_new_tab() {
    webdriver::Session& driver = *shared_automation->units->browser.driver();
    const std::vector<std::string> handles = driver.window_handles();
    for (std::size_t i = 1; i < handles.size(); ++i) {
      driver.switch_to_window(handles[i]);
      driver.close_window();
    }
    driver.switch_to_window(handles.front());
    shared_automation->focus_existing_report_tab_or_open();
  }

  // The export's road through the portal, as "3) Run Export" takes it.
  static std::vector<PunchRow> run_export() {
    shared_automation->focus_existing_report_tab_or_open();
    ResultPage page = shared_automation->fill_report_dates_and_run("03-04-2024", "03-10-2024");
    return test_support::read_result_rows(*shared_automation, std::move(page), shared_log.sink()).rows;
  }

  // The message of the portal error that the action ends with, and how long
  // it took to come.
  struct Failure {
    std::string message;
    std::chrono::steady_clock::duration took;
  };
  static Failure failure_of(const std::function<void()>& action) {
    const auto began = std::chrono::steady_clock::now();
    try {
      action();
    } catch (const PortalError& error) {
      return {error.what(), std::chrono::steady_clock::now() - began};
    }
    return {"(no error)", std::chrono::steady_clock::now() - began};
  }

  static inline std::unique_ptr<test_support::StandInPortal> shared_portal;
  static inline std::unique_ptr<WiredAutomation> shared_automation;
  static inline test_support::LogCapture shared_log;
  static inline std::optional<process::ProcessId> shared_service;
};

// Where the session ended: before the export found its report tab, with the
// report tab showing an earlier result, or between filling the dates and the
// submission. Each time the export says so, "1) Login" signs in again in the
// same browser, and the next export reads the report.
TEST_F(PortalMoods, ASessionThePortalEndedSendsTheUserToSignIn) {
  struct Case {
    const char* name;
    std::function<void()> export_after_the_end;
    const char* seen;  // a log line of the step that met the sign-in page
  };
  // The submission case comes first: the watch for the result takes any tab
  // that shows one, and the later cases leave such tabs behind.
  const Case cases[] = {
      {"SubmissionAnsweredWithSignIn",
       [] {
         open_report_in_a_new_tab();
         shared_portal->end_sessions();
         shared_automation->fill_report_dates_and_run("03-04-2024", "03-10-2024");
       },
       "Trying submit path: click view button..."},
      {"CriteriaPageOpensAsSignIn",
       [] {
         shared_portal->end_sessions();
         open_report_in_a_new_tab();
         shared_automation->fill_report_dates_and_run("03-04-2024", "03-10-2024");
       },
       "Punch criteria tab title: ROSNET Login"},
      {"ReportTabShowsAnEarlierResult",
       [] {
         ASSERT_FALSE(run_export().empty());
         shared_portal->end_sessions();
         run_export();
       },
       "The report tab shows an earlier result; opening the Employee Punch criteria page in it again..."},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.name);
    shared_log.take();
    EXPECT_EQ(failure_of(tried.export_after_the_end).message, SIGNED_OUT);
    const std::vector<std::string> lines = shared_log.take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), tried.seen), lines.end()) << tried.seen;
    sign_in();
    EXPECT_FALSE(run_export().empty());
  }
}

// Where the portal stopped answering: at the sign-in page, at the report's
// criteria page, or at its result. Each time the step ends on the page-load
// limit with a message that names the portal, and once the portal answers
// again the same browser signs in and exports.
TEST_F(PortalMoods, APortalThatStopsAnsweringIsNamedWithinThePageLoadLimit) {
  struct Case {
    const char* name;
    std::function<void()> before_the_silence;
    std::function<void()> step;
  };
  const Case cases[] = {
      {"SignIn", [] {}, [] { sign_in(); }},
      {"CriteriaPage", [] {},
       [] {
         open_report_in_a_new_tab();
         shared_automation->fill_report_dates_and_run("03-04-2024", "03-10-2024");
       }},
      {"ResultPage", [] { open_report_in_a_new_tab(); },
       [] { shared_automation->fill_report_dates_and_run("03-04-2024", "03-10-2024"); }},
  };
  const std::string origin = shared_portal->base_url().substr(0, shared_portal->base_url().size() - 1);
  const std::string expected =
      "The ROSNET portal at " + origin + " did not answer within 3 s. Check your connection, or try again later.";
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.name);
    tried.before_the_silence();
    shared_portal->stop_answering();
    const Failure failure = failure_of(tried.step);
    shared_portal->answer_again();
    EXPECT_EQ(failure.message, expected);
    EXPECT_GE(failure.took, PAGE_LOAD_LIMIT);
    EXPECT_LT(failure.took, ERROR_DEADLINE);
    EXPECT_TRUE(shared_automation->units->browser.session_is_alive());
    sign_in();
    EXPECT_FALSE(run_export().empty());
  }
}

// A portal that stops answering once the dates are sent ends the export on
// the page-load limit at the first submit path: every later path would wait
// as long, so none is tried.
TEST_F(PortalMoods, APortalThatStopsAnsweringAtTheSubmissionTriesNoOtherPath) {
  open_report_in_a_new_tab();
  shared_portal->stop_answering();
  shared_log.take();
  const Failure failure = failure_of([] { shared_automation->fill_report_dates_and_run("03-04-2024", "03-10-2024"); });
  shared_portal->answer_again();
  const std::vector<std::string> lines = shared_log.take();
  const std::string origin = shared_portal->base_url().substr(0, shared_portal->base_url().size() - 1);
  EXPECT_EQ(failure.message, "The ROSNET portal at " + origin +
                                 " did not answer within 3 s. Check your connection, or try again later.");
  EXPECT_LT(failure.took, ERROR_DEADLINE);
  const auto starts = [](std::string_view prefix) {
    return [prefix](const std::string& line) { return line.starts_with(prefix); };
  };
  std::string log;
  for (const std::string& line : lines) log += line + "\n";
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), starts("Trying submit path: ")), 1) << log;
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), starts("Submit path failed before wait: ")), 0) << log;
  sign_in();
  EXPECT_FALSE(run_export().empty());
}

// A stop of the task while it submits ends the export with the stop at the
// first submit path: a stop is no failure of one path to try the next for.
TEST_F(PortalMoods, AStopDuringTheSubmissionEndsItAtTheFirstPath) {
  std::stop_source stop;
  test_support::LogCapture log;
  WiredAutomation automation(
      log.sink(), window_captions(), test_support::stand_in_portal_addresses(*shared_portal), {},
      [&stop](TaskStep begun) {
        if (begun == TaskStep::Submitting) stop.request_stop();
      },
      stop.get_token());
  automation.login(std::string(test_support::DEMO_USER), std::string(test_support::DEMO_PASSWORD),
                   BrowserMode::Headless);
  automation.focus_existing_report_tab_or_open();
  log.take();
  EXPECT_THROW(automation.fill_report_dates_and_run("03-04-2024", "03-10-2024"), StopRequestedError);
  const std::vector<std::string> lines = log.take();
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  const auto starts = [](std::string_view prefix) {
    return [prefix](const std::string& line) { return line.starts_with(prefix); };
  };
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), starts("Trying submit path: ")), 1) << text;
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), starts("Submit path failed before wait: ")), 0) << text;
  automation.close_browser();
}

}  // namespace
}  // namespace punchtally
