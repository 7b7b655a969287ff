// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "portal/report_buttons.h"
#include "portal/result_rows.h"
#include "portal/signed_in_browser.h"

namespace punchtally::test_support {
namespace {

const std::string LOST_SESSION =
    "The browser session was lost right after submitting the report. ROSNET/Brave closed or crashed the automated "
    "tab before the report loaded.";
// Raised once the submit paths are used up, whereas LOST_SESSION ends the export without trying
// the next path.
const std::string NOT_NAVIGATED = "Filled the dates, but ROSNET did not navigate to the Employee Punch results page.";

using ReportSubmission = SignedInBrowser;

// A run without an error yields "(no error)", which shows up in the comparison as a mismatch.
// Exceptions not derived from std::runtime_error pass through to gtest.
std::string error_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "(no error)";
}

// The id of the first element that the expressions, tried in order, find
// below the element with the id (in the whole page when none is given), or
// "none".
std::string first_found(webdriver::Session& session, const std::vector<std::string>& expressions,
                        const char* below = nullptr) {
  // The order of the expressions decides before the order on the page: where Run stands after
  // View, a list that names Run first still finds Run.
  for (const std::string& expression : expressions) {
    const std::vector<webdriver::Element> found =
        below == nullptr ? session.find_elements(webdriver::by_xpath(expression))
                         : session.find_element(webdriver::by_id(below)).find_elements(webdriver::by_xpath(expression));
    if (!found.empty()) {
      // An element without an id gives an empty string, not "none", so a decoy without one that is
      // found by mistake still fails the test.
      return session.execute_script("return arguments[0].id;", nlohmann::json::array({found.front().to_json()}))
          .get<std::string>();
    }
  }
  return "none";
}

// Small pages of real controls; each list, tried in its order, must find the
// one named: the nearby list inside the date field's box, the page-wide list
// in the whole page. The decoys are controls that run nothing.
TEST_F(ReportSubmission, EachButtonListFindsTheControlThatRunsTheReport) {
  // First what the nearby list finds, second what the page-wide list finds.
  const PagePicks pages[] = {
      {"RunReportButton", R"(<div id="box"><input><button id="run">RUN REPORT</button></div>)", "run", "run"},
      {"ViewReportButton", R"(<div id="box"><input><button id="view">View Report</button></div>)", "view", "view"},
      {"CapitalViewReportButton", R"(<div id="box"><input><button id="view">VIEW REPORT</button></div>)", "view",
       "view"},
      {"RunBeforeAnEarlierView",
       R"(<div id="box"><input><button id="view">View</button><button id="run">Run</button></div>)", "run", "run"},
      {"ViewReportBeforeAnEarlierView",
       R"(<div id="box"><input><button id="view">View all</button><button id="report">View report</button></div>)",
       "report", "report"},
      {"SubmitInput", R"(<div id="box"><input><input type="submit" id="submit" value="Go"></div>)", "submit", "submit"},
      {"SubmitInputBeforeARunValue",
       R"(<div id="box"><input><input type="button" id="value" value="Run"><input type="submit" id="submit"></div>)",
       "submit", "submit"},
      {"RunValue", R"(<div id="box"><input><input type="button" id="value" value="Run now"></div>)", "value", "value"},
      {"ViewValue", R"(<div id="box"><input><input type="button" id="value" value="VIEW"></div>)", "value", "value"},
      {"SearchButtonOutsideTheBox",
       R"(<div id="box"><input><input type="submit" id="submit"></div><button id="search">Search</button>)", "submit",
       "search"},
      {"ApplyButton", R"(<div id="box"><input></div><button id="apply">Apply filters</button>)", "none", "apply"},
      {"GenerateButton", R"(<div id="box"><input></div><button id="generate">Generate</button>)", "none", "generate"},
      {"SearchValue", R"(<div id="box"><input></div><input type="button" id="value" value="Search">)", "none", "value"},
      {"Link", R"(<div id="box"><input><a id="link" href="#">Run the report</a></div>)", "none", "link"},
      {"Decoys",
       R"(<div id="box"><input><button id="reset">Reset</button><input type="button" value="Cancel">)"
       R"(<a href="#">Help</a></div><button>Print</button>)",
       "none", "none"},
  };
  open_tab("about:blank");
  for (const PagePicks& page : pages) {
    SCOPED_TRACE(page.name);
    show_page(page);
    // The same page can give two answers: for SearchButtonOutsideTheBox the nearby list looks
    // inside the box and finds "submit", while the page-wide list finds "search".
    EXPECT_EQ(first_found(driver(), nearby_button_candidates(), "box"), page.first);
    EXPECT_EQ(first_found(driver(), page_wide_button_candidates()), page.second);
  }
}

// The control named in a log line's expression, searched in the whole page:
// the id of the first element it finds, or "none".
std::string control_named(webdriver::Session& session, const std::string& expression) {
  // A nearby expression starts at its container with ".//"; without the dot, ".//button" becomes
  // "//button" and searches from the document's root. Others are used unchanged.
  const std::string in_page = expression.rfind(".//", 0) == 0 ? expression.substr(1) : expression;
  const std::vector<webdriver::Element> found = session.find_elements(webdriver::by_xpath(in_page));
  if (found.empty()) return "none";
  return session
      .execute_script("return arguments[0].hasAttribute('data-run') ? 'run button' : 'other';",
                      nlohmann::json::array({found.front().to_json()}))
      .get<std::string>();
}

TEST_F(ReportSubmission, EachWayOfRunningReachesTheResultPage) {
  struct Case {
    const char* submit;
    std::string acted;  // the narration line, or its start when an expression follows
  };
  // The form line is complete; the other three end where the expression that found the button
  // follows, which is checked further down.
  const Case cases[] = {
      {"form", "Submitted enclosing form from start date field."},
      {"nearby-button", "Clicked nearby report button from end field: "},
      {"caps-view-report", "Clicked nearby report button from end field: "},
      {"page-button", "Clicked report button: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.submit);
    open_criteria({.submit = c.submit});
    // Emptied so that index 0 is the export's first line, as a check below expects.
    shared_log.clear();
    run_export();
    const std::string url = driver().current_url();
    EXPECT_NE(url.find("/pyrPunch.cfm?start=03-04-2024&end=03-10-2024"), std::string::npos) << url;
    // Form, nearby button and page-wide button all belong to the first submit path, so no second
    // one is announced.
    EXPECT_EQ(logged_starting_with("Trying submit path: "),
              (std::vector<std::string>{"Trying submit path: click view button..."}));
    const std::vector<std::string> acted = logged_starting_with(c.acted);
    ASSERT_EQ(acted.size(), 1u);
    EXPECT_LT(log_index(acted.front()), log_index("Waiting for report results..."));
    EXPECT_TRUE(logged("Selected tab after submit: title=Employee Punch Report | url=" + url));
    EXPECT_EQ(shared_log[0], "Trying to fill report dates...");
    EXPECT_TRUE(logged("Filled start date: 03-04-2024"));
    EXPECT_TRUE(logged("Filled end date: 03-10-2024"));
    // Called by hand between the two openings of a case and between cases; gtest itself calls it
    // once, after the test.
    TearDown();
    // Equal texts mean that no expression follows, as with the form.
    if (acted.front() == c.acted) continue;
    // The expression of the line is one of the lists', and names the page's
    // run button.
    const std::string expression = acted.front().substr(c.acted.size());
    const auto& candidates =
        std::string(c.submit) == "page-button" ? page_wide_button_candidates() : nearby_button_candidates();
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), expression), candidates.end()) << expression;
    // The export has left the criteria page, so it is opened afresh to see what the expression
    // finds there.
    open_criteria({.submit = c.submit});
    EXPECT_EQ(control_named(driver(), expression), "run button") << expression;
    TearDown();
  }
}

TEST_F(ReportSubmission, EnterIsTriedWhenNoButtonIsFound) {
  open_criteria({.submit = "enter-only"});
  run_export();
  EXPECT_NE(driver().current_url().find("/pyrPunch.cfm?"), std::string::npos);
  const std::size_t first = log_index("Trying submit path: click view button...");
  const std::size_t second = log_index("Trying submit path: press ENTER from end date field...");
  ASSERT_LT(second, shared_log.size());
  // The two announcements are neighbours, so the first path logged no click and no wait.
  EXPECT_EQ(second, first + 1) << "a path that found nothing starts no watch";
  EXPECT_EQ(shared_log.at(second + 1), "Tried ENTER from end date field.");
  EXPECT_EQ(shared_log.at(second + 2), "Waiting for report results...");
}

TEST_F(ReportSubmission, ResultInANewTabIsLeftCurrent) {
  open_criteria({.result = "new-tab"});
  // Before the export two tabs are open, home and criteria, so the one that is not home is the
  // criteria tab.
  const std::string criteria_tab = [] {
    for (const std::string& handle : driver().window_handles()) {
      if (handle != shared_home_tab) return handle;
    }
    return std::string();
  }();
  run_export();
  EXPECT_EQ(driver().window_handles().size(), 3u) << "the criteria tab stays open";
  EXPECT_NE(driver().current_url().find("/pyrPunch.cfm?"), std::string::npos);
  EXPECT_EQ(logged_starting_with("Selected tab after submit: ").size(), 1u);
  // Selecting the tab works while it still exists, and the title read next shows that the result
  // did not replace it.
  driver().switch_to_window(criteria_tab);
  EXPECT_EQ(driver().title(), "Employee Punch Report");
}

TEST_F(ReportSubmission, SlowResultIsAwaited) {
  open_criteria({.result = "delay-3000"});
  run_export();
  EXPECT_NE(driver().current_url().find("/pyrPunch.cfm?"), std::string::npos);
  // One such line means one finished wait: the delay did not send the export on to another path.
  EXPECT_EQ(logged_starting_with("Selected tab after submit: ").size(), 1u);
}

TEST_F(ReportSubmission, TabClosedAfterSubmitEndsTheExport) {
  open_criteria({.result = "close-tab"});
  EXPECT_EQ(error_of(run_export), LOST_SESSION);
  EXPECT_TRUE(logged("Browser session was lost while waiting for report results."));
  // With the session gone there is nothing to press ENTER in, so the remaining paths are skipped.
  EXPECT_TRUE(logged_starting_with("Trying submit path: press ENTER").empty());
  EXPECT_FALSE(shared_automation->units->browser.session_is_alive());
}

TEST_F(ReportSubmission, ResultBodyIsReadIntoRows) {
  open_criteria({});
  ResultPage with_header_page = run_export();
  shared_log.clear();
  // The page is moved in, so it must not be used afterwards; the callback appends the parser's
  // lines to the log emptied just before.
  const std::vector<PunchRow> with_header =
      test_support::read_result_rows(*shared_automation, std::move(with_header_page), [](const std::string& line) {
        shared_log.push_back(line);
      }).rows;
  EXPECT_EQ(shared_log.at(0), "Parsing Employee Punch report from body text...");
  EXPECT_EQ(shared_log.at(1).rfind("Body text lines found: ", 0), 0u);
  ASSERT_EQ(with_header.size(), 31u);
  EXPECT_EQ(with_header.front().day, "Mon 3/4/24") << "as the report prints it";
  EXPECT_EQ(with_header.back().day, "Sun 3/10/24");
  TearDown();

  open_criteria({.fields = "prefilled", .result = "no-header"});
  ResultPage without_days_page = run_export();
  shared_log.clear();
  const std::vector<PunchRow> without_days =
      test_support::read_result_rows(*shared_automation, std::move(without_days_page), [](const std::string& line) {
        shared_log.push_back(line);
      }).rows;
  EXPECT_TRUE(logged("Report header date not found; using fallback day from currently selected report start date."));
  // Fatal, since the loop indexes both lists by the same i.
  ASSERT_EQ(without_days.size(), with_header.size());
  for (std::size_t i = 0; i < without_days.size(); ++i) {
    EXPECT_EQ(without_days[i].employee_name, with_header[i].employee_name);
    EXPECT_EQ(without_days[i].shift_begin, with_header[i].shift_begin);
    EXPECT_EQ(without_days[i].hours, with_header[i].hours);
    // Without a day in the report the rows take theirs from the start date, printed with leading
    // zeros as "Mon 03/04/24", where the report itself has "Mon 3/4/24".
    EXPECT_EQ(without_days[i].day, "Mon 03/04/24") << "the day of the hidden start date input";
  }
}

// The only test that waits out every path: about 22 + 20 + 22 seconds.
TEST_F(ReportSubmission, NothingThatReactsEndsWithTheNavigationError) {
  // In this variant the first Run button is hidden and a visible one comes later; the export
  // neither clicks the hidden one nor falls back to the other.
  open_criteria({.submit = "hidden-first"});
  EXPECT_EQ(error_of(run_export), NOT_NAVIGATED);
  EXPECT_EQ(logged_starting_with("Trying submit path: "),
            (std::vector<std::string>{"Trying submit path: click view button...",
                                      "Trying submit path: press ENTER from end date field...",
                                      "Trying submit path: blur then click view button..."}));
  EXPECT_TRUE(logged_starting_with("Clicked").empty()) << "the later visible Run button is never used";
  // Three paths are announced but one wait is logged, the one after ENTER.
  EXPECT_EQ(logged_starting_with("Waiting for report results...").size(), 1u);

  // Skips the ENTER line itself and the wait line after it, so selected is the first line telling
  // where the browser ended up.
  const std::size_t selected = log_index("Tried ENTER from end date field.") + 2;
  const std::string criteria_url = shared_portal->criteria_url({.submit = "hidden-first"});
  ASSERT_LT(selected + 4, shared_log.size());
  EXPECT_EQ(shared_log[selected], "Selected tab after submit: title=Employee Punch Report | url=" + criteria_url);
  EXPECT_EQ(shared_log[selected + 1].rfind("Post-submit URL: ", 0), 0u);
  EXPECT_EQ(shared_log[selected + 2], "Post-submit title: Employee Punch Report");
  EXPECT_EQ(shared_log[selected + 3].rfind("Post-submit body lines: ", 0), 0u);
  // The sample is a single log entry with line breaks in it.
  const std::string& sample = shared_log[selected + 4];
  EXPECT_EQ(sample.rfind("Post-submit page sample:\nEmployee Punch Report\n", 0), 0u) << sample;
  EXPECT_EQ(shared_log[selected + 5], "That submit path did not reach the report output, trying another method...");
  // An empty status after all three paths is a further sign that nothing on the page reacted.
  EXPECT_EQ(driver().find_element(webdriver::by_id("status")).text(), "");
}

}  // namespace
}  // namespace punchtally::test_support
