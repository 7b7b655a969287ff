// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A preparer's day: one pay period after another in one session, on a portal
// whose result opens in a new tab and on one whose result comes in the same
// tab, with what a preparer does between exports. Each period's report holds
// its own punch dates and leaves out another employee (the stand-in's
// periods=own), so a stale result shows in the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "portal/preparer_session.h"
#include "portal/result_rows.h"
#include "process/process_tree.h"

namespace punchtally {
namespace {

using test_support::PreparerSession;

struct Period {
  const char* start;
  const char* end;
  // The week of the period's punches as the report prints its dates.
  const char* first_day;
};

constexpr Period FIRST{"03-04-2024", "03-17-2024", "3/4/24"};
constexpr Period SECOND{"03-18-2024", "03-31-2024", "3/18/24"};
constexpr Period THIRD{"04-01-2024", "04-14-2024", "4/1/24"};

// The seven printed dates from the first day on ("3/4/24" … "3/10/24").
std::set<std::string> week_of(const std::string& first_day) {
  const int month = std::stoi(first_day.substr(0, first_day.find('/')));
  const int day = std::stoi(first_day.substr(first_day.find('/') + 1));
  const std::chrono::sys_days first{std::chrono::year{2024} / month / day};
  std::set<std::string> week;
  for (int i = 0; i < 7; ++i) {
    const std::chrono::year_month_day date{first + std::chrono::days{i}};
    week.insert(std::to_string(static_cast<unsigned>(date.month())) + "/" +
                std::to_string(static_cast<unsigned>(date.day())) + "/24");
  }
  return week;
}

// What a preparer does in the browser before an export.
struct Step {
  const char* what;
  std::function<void(webdriver::Session&)> before;
  Period period;
};

class PayPeriods : public testing::Test {
 protected:
  static std::unique_ptr<PreparerSession> session_for(const std::string& result, const std::string& design = "") {
    return std::make_unique<PreparerSession>(
        test_support::StandInPortalOptions{},
        test_support::PortalVariants{.result = result, .design = design, .periods = "own"});
  }

  static std::vector<PunchRow> export_period(PreparerSession& session, const Period& period) {
    session.automation.focus_existing_report_tab_or_open();
    ResultPage page = session.automation.fill_report_dates_and_run(period.start, period.end);
    return test_support::read_result_rows(session.automation, std::move(page),
                                          [&session](const std::string& line) { session.log.push_back(line); })
        .rows;
  }

  // Runs the steps in one session and checks that each export read its own
  // period: every row is dated in the period's week, and the employees
  // differ from the previous period's.
  static void run_day(PreparerSession& session, const std::vector<Step>& steps) {
    const auto driver = session.automation.units->browser.driver();
    std::set<std::string> previous_names;
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.before(*driver);
      const std::vector<PunchRow> rows = export_period(session, step.period);
      ASSERT_FALSE(rows.empty());
      const std::set<std::string> week = week_of(step.period.first_day);
      std::set<std::string> names;
      for (const PunchRow& row : rows) {
        names.insert(row.employee_name);
        const std::string date = row.day.str().substr(row.day.str().rfind(' ') + 1);
        ASSERT_TRUE(week.contains(date)) << row.day << " is not in the week of " << step.period.first_day;
      }
      EXPECT_NE(names, previous_names);
      previous_names = names;
    }
  }
};

// Leaves the current tab where the last export left it: on the result.
void leave_result_in_front(webdriver::Session&) {}

// Closes the tab that holds the criteria page, and brings the last tab left
// to the front.
void close_criteria_tab(webdriver::Session& driver) {
  for (const std::string& handle : driver.window_handles()) {
    driver.switch_to_window(handle);
    if (driver.current_url().find("/Report/Select/115") != std::string::npos) {
      driver.close_window();
      break;
    }
  }
  driver.switch_to_window(driver.window_handles().back());
}

// Brings the first tab, the signed-in home page, to the front.
void bring_home_to_front(webdriver::Session& driver) { driver.switch_to_window(driver.window_handles().front()); }

// Opens the result in front, the last export's, again in a tab of its own, as
// a preparer who looks back at a period does, and waits until its report
// stands still. The tool did not open that tab: only its mark tells it from
// the next export's result.
void open_last_result_again(webdriver::Session& driver) {
  const std::string result = driver.current_url();
  ASSERT_NE(result.find("pyrPunch.cfm"), std::string::npos) << result;
  const std::size_t before = driver.window_handles().size();
  driver.execute_script("window.open(arguments[0], '_blank');", nlohmann::json::array({result}));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (driver.window_handles().size() == before && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  driver.switch_to_window(driver.window_handles().back());
  std::string text;
  auto unchanged_since = std::chrono::steady_clock::now();
  // Counted in lines: a session countdown on the page changes its text.
  const auto lines = [](const std::string& body) { return std::count(body.begin(), body.end(), '\n'); };
  while (std::chrono::steady_clock::now() < deadline) {
    const nlohmann::json now = driver.execute_script("return document.body ? document.body.innerText : '';");
    if (lines(now.get<std::string>()) != lines(text)) {
      text = now.get<std::string>();
      unchanged_since = std::chrono::steady_clock::now();
    } else if (text.find("Employee Total") != std::string::npos &&
               std::chrono::steady_clock::now() - unchanged_since > std::chrono::seconds(1)) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_NE(text.find("Employee Total"), std::string::npos) << text;
  ASSERT_EQ(driver.current_url(), result);
}

const std::vector<Step> A_DAY{
    {"the first period", leave_result_in_front, FIRST},
    {"the second period, the result tab left in front", leave_result_in_front, SECOND},
    {"a third period, the criteria tab closed", close_criteria_tab, THIRD},
    {"the first period again, the home tab in front", bring_home_to_front, FIRST},
    {"the second period, the first period's result opened again in a tab of its own", open_last_result_again, SECOND},
};

TEST_F(PayPeriods, EachExportReadsItsOwnPeriodWhenTheResultOpensInANewTab) {
  const auto session = session_for("new-tab");
  run_day(*session, A_DAY);
}

TEST_F(PayPeriods, EachExportReadsItsOwnPeriodWhenTheResultComesInTheSameTab) {
  const auto session = session_for("same-tab");
  run_day(*session, A_DAY);
}

// The submitting tab shows the result page before its report: meanwhile a
// tab behind it that holds an earlier result must not be taken.
TEST_F(PayPeriods, EachExportReadsItsOwnPeriodWhenTheResultComesInTheSameTabAndIsDrawnLate) {
  const auto session = session_for("same-tab", "late-1500");
  run_day(*session, A_DAY);
}

// A session countdown ticks on every page, so an earlier result's tab
// changes after the submission marked it: only new report lines are an
// answer to the submission.
TEST_F(PayPeriods, EachExportReadsItsOwnPeriodWhenAPageClockTicks) {
  const auto session = session_for("new-tab", "ticking");
  run_day(*session, A_DAY);
}

// A day of exports on the new-tab design: the tabs, and the browser's
// processes with them, stay as many as after the second export.
TEST_F(PayPeriods, ADayOfExportsKeepsTheBrowserSteady) {
  const auto session = session_for("new-tab");
  const auto driver = session->automation.units->browser.driver();
  const auto processes = [&] {
    return process::list_descendants(*session->automation.units->browser.driver_service_pid()).size();
  };
  const Period periods[] = {FIRST, SECOND, THIRD, FIRST, SECOND, THIRD};
  std::size_t tabs_after_second = 0;
  std::size_t processes_after_second = 0;
  for (std::size_t i = 0; i < std::size(periods); ++i) {
    export_period(*session, periods[i]);
    if (i == 1) {
      tabs_after_second = driver->window_handles().size();
      processes_after_second = processes();
    }
    if (i > 1) {
      EXPECT_EQ(driver->window_handles().size(), tabs_after_second) << "after export " << i + 1;
    }
  }
  // Chromium may keep a spare renderer or a utility process for a while; a
  // tab left open per export would add four.
  EXPECT_LT(processes(), processes_after_second + 3) << "processes after the second export: " << processes_after_second;
  RecordProperty("processes_after_second_export", static_cast<int>(processes_after_second));
  RecordProperty("processes_after_sixth_export", static_cast<int>(processes()));
}

}  // namespace
}  // namespace punchtally
