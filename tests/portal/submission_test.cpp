#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "portal/signed_in_browser.h"

namespace punchtally::test_support {
namespace {

constexpr const char* FOLD =
    "translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit')";
const std::string NEARBY_RUN = std::string(".//button[contains(") + FOLD + ",'run')]";
const std::string NEARBY_VIEW = std::string(".//button[contains(") + FOLD + ",'view')]";
const std::string PAGE_VIEW = std::string("//button[contains(") + FOLD + ",'view')]";

const std::string LOST_SESSION =
    "The browser session was lost right after submitting the report. ROSNET/Brave closed or crashed the automated "
    "tab before the report loaded.";
const std::string NOT_NAVIGATED = "Filled the dates, but ROSNET did not navigate to the Employee Punch results page.";

using ReportSubmission = SignedInBrowser;

std::string error_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "(no error)";
}

TEST_F(ReportSubmission, EachWayOfRunningReachesTheResultPage) {
  struct Case {
    const char* submit;
    std::string acted;
  };
  const Case cases[] = {
      {"form", "Submitted enclosing form from start date field."},
      {"nearby-button", "Clicked nearby report button from end field: " + NEARBY_RUN},
      {"caps-view-report", "Clicked nearby report button from end field: " + NEARBY_VIEW},
      {"page-button", "Clicked report button: " + PAGE_VIEW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.submit);
    open_criteria({.submit = c.submit});
    log_.clear();
    run_export();
    const std::string url = driver().current_url();
    EXPECT_NE(url.find("/pyrPunch.cfm?start=03-04-2024&end=03-10-2024"), std::string::npos) << url;
    EXPECT_EQ(logged_starting_with("Trying submit path: "),
              (std::vector<std::string>{"Trying submit path: click view button..."}));
    EXPECT_LT(log_index(c.acted), log_index("Waiting for report results..."));
    EXPECT_TRUE(logged("Selected tab after submit: title=Employee Punch Report | url=" + url));
    EXPECT_EQ(log_[0], "Trying to fill report dates...");
    EXPECT_TRUE(logged("Filled start date: 03-04-2024"));
    EXPECT_TRUE(logged("Filled end date: 03-10-2024"));
    TearDown();
  }
}

TEST_F(ReportSubmission, EnterIsTriedWhenNoButtonIsFound) {
  open_criteria({.submit = "enter-only"});
  run_export();
  EXPECT_NE(driver().current_url().find("/pyrPunch.cfm?"), std::string::npos);
  const std::size_t first = log_index("Trying submit path: click view button...");
  const std::size_t second = log_index("Trying submit path: press ENTER from end date field...");
  ASSERT_LT(second, log_.size());
  EXPECT_EQ(second, first + 1) << "a path that found nothing starts no watch";
  EXPECT_EQ(log_.at(second + 1), "Tried ENTER from end date field.");
  EXPECT_EQ(log_.at(second + 2), "Waiting for report results...");
}

TEST_F(ReportSubmission, ResultInANewTabIsLeftCurrent) {
  open_criteria({.result = "new-tab"});
  const std::string criteria_tab = [] {
    for (const std::string& handle : driver().window_handles()) {
      if (handle != home_tab_) return handle;
    }
    return std::string();
  }();
  run_export();
  EXPECT_EQ(driver().window_handles().size(), 3u) << "the criteria tab stays open";
  EXPECT_NE(driver().current_url().find("/pyrPunch.cfm?"), std::string::npos);
  EXPECT_EQ(logged_starting_with("Selected tab after submit: ").size(), 1u);
  driver().switch_to_window(criteria_tab);
  EXPECT_EQ(driver().title(), "Employee Punch Report");
}

TEST_F(ReportSubmission, SlowResultIsAwaited) {
  open_criteria({.result = "delay-3000"});
  run_export();
  EXPECT_NE(driver().current_url().find("/pyrPunch.cfm?"), std::string::npos);
  EXPECT_EQ(logged_starting_with("Selected tab after submit: ").size(), 1u);
}

TEST_F(ReportSubmission, TabClosedAfterSubmitEndsTheExport) {
  open_criteria({.result = "close-tab"});
  EXPECT_EQ(error_of(run_export), LOST_SESSION);
  EXPECT_TRUE(logged("Browser session was lost while waiting for report results."));
  EXPECT_TRUE(logged_starting_with("Trying submit path: press ENTER").empty());
  EXPECT_FALSE(automation_->session_is_alive());
}

TEST_F(ReportSubmission, ResultBodyIsReadIntoRows) {
  open_criteria({});
  run_export();
  log_.clear();
  const std::vector<PunchRow> with_header = automation_->scrape_visible_table();
  EXPECT_EQ(log_.at(0), "Parsing Employee Punch report from body text...");
  EXPECT_EQ(log_.at(1).rfind("Body text lines found: ", 0), 0u);
  ASSERT_EQ(with_header.size(), 31u);
  EXPECT_EQ(with_header.front().day, "Mon 3/4/24") << "as the report prints it";
  EXPECT_EQ(with_header.back().day, "Sun 3/10/24");
  TearDown();

  open_criteria({.fields = "prefilled", .result = "no-header"});
  run_export();
  log_.clear();
  const std::vector<PunchRow> without_days = automation_->scrape_visible_table();
  EXPECT_TRUE(logged("Report header date not found; using fallback day from currently selected report start date."));
  ASSERT_EQ(without_days.size(), with_header.size());
  for (std::size_t i = 0; i < without_days.size(); ++i) {
    EXPECT_EQ(without_days[i].employee_name, with_header[i].employee_name);
    EXPECT_EQ(without_days[i].shift_begin, with_header[i].shift_begin);
    EXPECT_EQ(without_days[i].hours, with_header[i].hours);
    EXPECT_EQ(without_days[i].day, "Mon 03/04/24") << "the day of the hidden start date input";
  }
}

// The only test that waits out every path: about 22 + 20 + 22 seconds.
TEST_F(ReportSubmission, NothingThatReactsEndsWithTheNavigationError) {
  open_criteria({.submit = "hidden-first"});
  EXPECT_EQ(error_of(run_export), NOT_NAVIGATED);
  EXPECT_EQ(logged_starting_with("Trying submit path: "),
            (std::vector<std::string>{"Trying submit path: click view button...",
                                      "Trying submit path: press ENTER from end date field...",
                                      "Trying submit path: blur then click view button..."}));
  EXPECT_TRUE(logged_starting_with("Clicked").empty()) << "the later visible Run button is never used";
  EXPECT_EQ(logged_starting_with("Waiting for report results...").size(), 1u);

  const std::size_t selected = log_index("Tried ENTER from end date field.") + 2;
  const std::string criteria_url = portal_->criteria_url({.submit = "hidden-first"});
  ASSERT_LT(selected + 4, log_.size());
  EXPECT_EQ(log_[selected], "Selected tab after submit: title=Employee Punch Report | url=" + criteria_url);
  EXPECT_EQ(log_[selected + 1].rfind("Post-submit URL: ", 0), 0u);
  EXPECT_EQ(log_[selected + 2], "Post-submit title: Employee Punch Report");
  EXPECT_EQ(log_[selected + 3].rfind("Post-submit body lines: ", 0), 0u);
  const std::string& sample = log_[selected + 4];
  EXPECT_EQ(sample.rfind("Post-submit page sample:\nEmployee Punch Report\n", 0), 0u) << sample;
  EXPECT_EQ(log_[selected + 5], "That submit path did not reach the report output, trying another method...");
  EXPECT_EQ(driver().find_element(webdriver::by_id("status")).text(), "");
}

}  // namespace
}  // namespace punchtally::test_support
