// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Result pages as portals lay them out, read through the body's rendered
// text in one page script, checked against the driver's own element text.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <utility>

#include "document/docx_readback.h"
#include "portal/preparer_session.h"
#include "portal/result_rows.h"
#include "report/numbered_lines.h"
#include "report/report_lines.h"
#include "report/report_parser.h"
#include "report/report_source.h"
#include "support/generated_report.h"
#include "webdriver/locator.h"

namespace punchtally {
namespace {

using test_support::PreparerSession;

constexpr std::size_t LARGE_REPORT_ROWS = 20'000;

std::string without_tabs(std::string line) {
  std::replace(line.begin(), line.end(), '\t', ' ');
  return line;
}

void expect_same_rows(const std::vector<PunchRow>& actual, const std::vector<PunchRow>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(actual[i].employee_name, expected[i].employee_name);
    EXPECT_EQ(actual[i].crew_job, expected[i].crew_job);
    EXPECT_EQ(actual[i].day, expected[i].day);
    EXPECT_EQ(actual[i].shift_begin, expected[i].shift_begin);
    EXPECT_EQ(actual[i].shift_end, expected[i].shift_end);
    EXPECT_EQ(actual[i].hours, expected[i].hours);
    EXPECT_EQ(actual[i].decl_tips, expected[i].decl_tips);
    EXPECT_EQ(actual[i].note, expected[i].note);
  }
}

class ResultPageLayouts : public testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    shared_sample =
        std::make_unique<PreparerSession>(test_support::StandInPortalOptions{}, test_support::PortalVariants{});
    shared_large_report = std::make_unique<testing_support::TemporaryFolder>();
    const auto report_path = shared_large_report->path() / "stores.txt";
    std::ofstream(report_path) << test_support::generated_punch_report(LARGE_REPORT_ROWS);
    test_support::StandInPortalOptions options;
    options.report_file = report_path.string();
    // Chromium lays such a table out in seconds, and in many more on a
    // loaded machine. These tests are about reading it, so its pages may take
    // as long as the driver service allows by its own default.
    shared_large = std::make_unique<PreparerSession>(options, test_support::PortalVariants{.result = "table"},
                                                     PortalLimits{std::chrono::minutes(5)});
  }
  static void TearDownTestSuite() {
    shared_sample.reset();
    shared_large.reset();
    shared_large_report.reset();
  }

  // Runs the export up to the result page in the given session and result
  // layout, and checks that the rows the automation reads are those the
  // driver's element text of the same page gives.
  static std::vector<PunchRow> export_and_compare(PreparerSession& session, const std::string& layout) {
    session.reset();
    const auto driver = session.automation.units->browser.driver();
    driver->navigate(session.portal.criteria_url({.result = layout}));
    ResultPage page = session.automation.fill_report_dates_and_run("03-04-2024", "03-10-2024");
    std::vector<PunchRow> rows =
        test_support::read_result_rows(session.automation, std::move(page), [&session](const std::string& line) {
          session.log.push_back(line);
        }).rows;

    const std::vector<std::string> rendered =
        split_report_lines(driver->execute_script("return document.body.innerText;").get<std::string>());
    const std::vector<std::string> element =
        split_report_lines(driver->find_element(webdriver::by_tag_name("body")).text());
    EXPECT_EQ(rendered.size(), element.size());
    for (std::size_t i = 0; i < rendered.size() && i < element.size(); ++i) {
      EXPECT_EQ(layout.ends_with("table") ? without_tabs(rendered[i]) : rendered[i], element[i]) << "line " << i;
    }
    const auto fallback = [&session] { return session.automation.current_input_values(); };
    expect_same_rows(rows, parse_punch_report_lines(
                               source_of(numbered_lines(element)), [](const std::string&) {}, fallback)
                               .rows);
    return rows;
  }

  static inline std::unique_ptr<PreparerSession> shared_sample;
  static inline std::unique_ptr<PreparerSession> shared_large;
  static inline std::unique_ptr<testing_support::TemporaryFolder> shared_large_report;
};

TEST_P(ResultPageLayouts, TheSampleWeekReadsAsTheDriversElementTextReadsIt) {
  EXPECT_EQ(export_and_compare(*shared_sample, GetParam()).size(), 31u);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ResultPageLayouts, testing::Values("same-tab", "no-header", "table"),
                         [](const testing::TestParamInfo<std::string>& layout) {
                           std::string name = layout.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The result opens in a new tab beside the criteria and home tabs, so the
// watch meets it while the browser still lays the table out.
TEST_F(ResultPageLayouts, TwentyThousandTableRowsInANewTabAreReadWholeAsTheElementTextReadsThem) {
  const std::vector<PunchRow> rows = export_and_compare(*shared_large, "new-tab-table");
  ASSERT_EQ(rows.size(), LARGE_REPORT_ROWS);
  EXPECT_EQ(rows.front().employee_name, "Qa, Pat");
  EXPECT_EQ(rows.front().crew_job, "Line Cook");
  EXPECT_EQ(rows.front().day, "Mon 3/4/24");
  EXPECT_EQ(rows.back().hours, test_support::GENERATED_SHIFT_HOURS);
  EXPECT_TRUE(shared_large->logged("Body text lines found: " + std::to_string(3 + LARGE_REPORT_ROWS + 2858)));
}

}  // namespace
}  // namespace punchtally
