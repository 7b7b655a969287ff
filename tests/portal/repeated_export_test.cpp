// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A preparer exports one pay period and then another without signing in
// again, on a portal that shows the result in the criteria tab.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "document/docx_readback.h"
#include "document/export_to_word.h"
#include "document/summary_table.h"
#include "hours/employee_hours.h"
#include "portal/preparer_session.h"
#include "portal/result_rows.h"
#include "support/counted_hours.h"

namespace punchtally {
namespace {

using test_support::PreparerSession;

// The paragraphs and the table rows that python-docx finds in the document.
struct ReadBack {
  std::vector<std::string> paragraphs;
  // Stays null if the document has no table, and a null JSON value has size 0, so the row count
  // check fails before any row is accessed.
  nlohmann::json rows;
};

// Walks the blocks in document order, so the last paragraph found is the document's last one.
// Should there be several tables, the rows of the last replace the earlier ones.
ReadBack read_back(const std::filesystem::path& path) {
  ReadBack found;
  const nlohmann::json document = testing_support::read_docx(path);
  for (const nlohmann::json& block : document.at("blocks")) {
    if (block.at("kind") == "table") {
      found.rows = block.at("rows");
    } else {
      found.paragraphs.push_back(block.at("text").get<std::string>());
    }
  }
  return found;
}

// Compares whole lines: a paragraph that merely contains the text does not count.
bool holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class RepeatedExport : public testing::Test {
 protected:
  // Signing in happens once here, because GoogleTest builds a new fixture object for each test;
  // the session therefore has to be static.
  static void SetUpTestSuite() {
    shared_session =
        std::make_unique<PreparerSession>(test_support::StandInPortalOptions{}, test_support::PortalVariants{});
  }
  // This resets the pointer, which destroys the session and so closes the browser. The call in
  // SetUp goes through the arrow to the session's own reset, which only cleans up tabs and the
  // log.
  static void TearDownTestSuite() { shared_session.reset(); }
  void SetUp() override { shared_session->reset(); }

  // What the export task does with the automation, ending in a document.
  static std::vector<PunchRow> export_period(const std::string& start, const std::string& end,
                                             const std::filesystem::path& output) {
    // Must come first: it puts the browser on the report tab, where the next call fills the dates.
    shared_session->automation.focus_existing_report_tab_or_open();
    ResultPage page = shared_session->automation.fill_report_dates_and_run(start, end);
    // The page is moved into the reading and must not be used afterwards.
    std::vector<PunchRow> rows =
        test_support::read_result_rows(shared_session->automation, std::move(page), [](const std::string& line) {
          // The reading's narration joins the automation's own lines in one log, so logged()
          // searches both.
          shared_session->log.push_back(line);
        }).rows;
    export_to_word(make_summary_table(test_support::counted_hours(rows)), start, end, output.string());
    return rows;
  }

  static std::string current_url() { return shared_session->automation.units->browser.driver()->current_url(); }

  static inline std::unique_ptr<PreparerSession> shared_session;
};

// Runs two exports in one session with no reset between them, so the second one starts on the
// first one's result page. The log and address are checked after each export, and the two
// documents only at the end, which also shows that the second export left the first file intact.
TEST_F(RepeatedExport, ASecondPayPeriodBringsTheCriteriaPageBackIntoTheResultTab) {
  testing_support::TemporaryFolder folder;
  const auto first_path = folder.path() / "first.docx";
  const auto second_path = folder.path() / "second.docx";

  const std::vector<PunchRow> first = export_period("03-04-2024", "03-10-2024", first_path);
  EXPECT_NE(current_url().find("pyrPunch.cfm?start=03-04-2024&end=03-10-2024"), std::string::npos);
  EXPECT_FALSE(shared_session->logged(
      "The report tab shows an earlier result; opening the Employee Punch criteria page in it again..."));
  // Without this, lines from the first export could satisfy the checks on the second.
  shared_session->log.clear();

  const std::vector<PunchRow> second = export_period("03-11-2024", "03-17-2024", second_path);
  EXPECT_TRUE(shared_session->logged("Using existing Employee Punch page/tab."));
  EXPECT_TRUE(shared_session->logged(
      "The report tab shows an earlier result; opening the Employee Punch criteria page in it again..."));
  EXPECT_TRUE(shared_session->logged("Filled start date: 03-11-2024"));
  EXPECT_NE(current_url().find("pyrPunch.cfm?start=03-11-2024&end=03-17-2024"), std::string::npos);
  // Two tabs are the home tab and the report tab; a third would mean that the second export opened
  // its own.
  EXPECT_EQ(shared_session->automation.units->browser.driver()->window_handles().size(), 2u)
      << "the result tab is reused, not a new one opened";

  EXPECT_EQ(first.size(), 31u);
  EXPECT_EQ(second.size(), first.size());
  const ReadBack first_document = read_back(first_path);
  const ReadBack second_document = read_back(second_path);
  EXPECT_TRUE(holds(first_document.paragraphs, "Date range: 03-04-2024 to 03-10-2024"))
      << testing::PrintToString(first_document.paragraphs);
  EXPECT_TRUE(holds(second_document.paragraphs, "Date range: 03-11-2024 to 03-17-2024"));
  for (const ReadBack* document : {&first_document, &second_document}) {
    // Stops the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(document->paragraphs.empty());
    EXPECT_EQ(document->paragraphs.back(), "Verified Grand Total: 225.25 hours");
    // Ten rows: one ahead of the employees, eight for the employees and one after them. The first
    // employee is therefore at index 1.
    ASSERT_EQ(document->rows.size(), 1u + 8u + 1u);
    EXPECT_EQ(document->rows.at(1).at(0), "Alvarez, Maria");
  }
}

TEST_F(RepeatedExport, AResultPageThatCarriesTheCriteriaFieldsIsFilledInPlace) {
  // The criteria page, reached by the result hint in its address, still
  // holds the date fields: they are used where they are.
  const auto session = shared_session->automation.units->browser.driver();
  const std::string criteria = shared_session->portal.criteria_url();
  // Appends the hint as a further parameter if the address already has a query, otherwise as its
  // first: "page" becomes "page?from=pyrPunch.cfm", and "page?a=1" becomes
  // "page?a=1&from=pyrPunch.cfm".
  session->navigate(criteria + (criteria.find('?') == std::string::npos ? "?" : "&") + "from=pyrPunch.cfm");
  shared_session->automation.focus_existing_report_tab_or_open();
  ResultPage page = shared_session->automation.fill_report_dates_and_run("03-04-2024", "03-10-2024");
  // Having the result page's name in the address must not be enough to make the export reopen the
  // criteria page.
  EXPECT_FALSE(shared_session->logged(
      "The report tab shows an earlier result; opening the Employee Punch criteria page in it again..."));
  EXPECT_EQ(test_support::read_result_rows(shared_session->automation, std::move(page),
                                           [](const std::string& line) { shared_session->log.push_back(line); })
                .rows.size(),
            31u);
}

}  // namespace
}  // namespace punchtally
