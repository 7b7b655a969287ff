// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/summary_columns.h"
#include "export/export_road.h"
#include "export/export_wording.h"
#include "export/unreadable_row_error.h"
#include "hours/report_date.h"
#include "report/numbered_lines.h"

namespace punchtally {
namespace {

using Lines = std::vector<std::string>;

// One employee over two weeks with hours in all four buckets: 38 regular
// (three 12-hour weekdays and Friday before 16:00), 2 weekend before the
// 40-hour line, 4 weekend beyond it on Friday evening, and 8 regular
// overtime on the Monday after, which starts at 07:00, where the weekend
// ends. A per-week line would give 4 hours of overtime, all in the first
// week.
const Lines TWO_WEEKS{
    "Employee Punch Report for 3/4/2024",
    "Worker, One Cook Mon 3/4/24 7:00 AM 7:00 PM 12.00",
    "Worker, One Cook Tue 3/5/24 7:00 AM 7:00 PM 12.00",
    "Worker, One Cook Wed 3/6/24 7:00 AM 7:00 PM 12.00",
    "Worker, One Cook Fri 3/8/24 2:00 PM 10:00 PM 8.00",
    "Worker, One Cook Mon 3/11/24 7:00 AM 3:00 PM 8.00",
    "Employee Total 52.00",
};

// Everything a road hears as it goes, in order.
struct Heard {
  // The callbacks share this one list, with a prefix for the kind, so that the order between
  // different callbacks can be compared as well.
  std::vector<std::string> said;

  // Builds a request whose callbacks write into said. They capture this, so the Heard object has
  // to stay in place and outlive the request.
  ExportRequest request(const std::string& start, const std::string& end) {
    ExportRequest request{start, end, [this](const std::string& line) { said.push_back("narrate: " + line); },
                          [this] {
                            // Has no dates to offer; the test of the report day puts another
                            // fallback in its place.
                            said.emplace_back("fallback asked");
                            return Lines{};
                          }};
    request.steps = [this](TaskStep step) { said.push_back("step: " + std::string(step_name(step))); };
    request.warning = [this](const std::string& warning) { said.push_back("warning: " + warning); };
    request.note = [this](const std::string& note) { said.push_back("note: " + note); };
    return request;
  }
};

// Gives a summary line as the texts of its cells, in the order of SUMMARY_COLUMNS, so that the
// tests compare formatted figures and not raw amounts.
std::vector<std::string> row_texts(const SummaryLine& line) {
  std::vector<std::string> texts;
  texts.reserve(SUMMARY_COLUMNS.size());
  for (const SummaryColumn& column : SUMMARY_COLUMNS) texts.push_back(cell_text(line, column));
  return texts;
}

struct RoadCase {
  const char* name;
  Lines lines;
  const char* start;
  const char* end;
  std::vector<std::string> said;    // in order
  // After the label come regular, weekend, regular overtime, weekend overtime and the sum: 38 + 2
  // + 8 + 4 = 52.
  std::vector<std::string> totals;  // the TOTAL row's cells
};

void PrintTo(const RoadCase& road_case, std::ostream* out) { *out << road_case.name; }

// The first week has 44 hours, which is 4 over the line when each week is counted alone. The count
// here runs on over both weeks, so 52 - 40 = 12 hours are overtime.
const std::string PER_WEEK_NOTE =
    "Worker, One: 4.00 h overtime under a per-week rule (week of 03-04-2024), 12.00 h in this document.";

// Without the 12 hours of the unread Tuesday line the rows give 52 - 12 = 40, while the report's
// own total still says 52.
const std::string MISMATCH =
    "line 7: the Employee Total of Worker, One is 52.00 hours, but the rows read for it add up to 40.00 hours";

// In ANearMiss the two weekdays read give 24 regular hours, and Friday adds 2 regular and 6
// weekend hours, 32 in all. The 8 hours of the Monday after bring the count to exactly 40, so
// nothing is overtime under either rule and the per-week note is absent.
std::vector<RoadCase> road_cases() {
  Lines near_miss = TWO_WEEKS;
  near_miss[2] = "Worker, One Cook Tue 3/5/24 7:00 am 7:00 pm 12.00";
  // In the second case the last Monday lies outside the range. That brings a warning, but its 8
  // hours stay in the count, so the totals equal those of the first case.
  return {
      {"TwoWeeksWithEveryBucket",
       TWO_WEEKS,
       "03-04-2024",
       "03-17-2024",
       {"narrate: Parsed 5 employee punch rows.", "step: checking the report", "note: " + long_range_note(),
        "note: " + PER_WEEK_NOTE},
       {"TOTAL", "38.00", "2.00", "8.00", "4.00", "52.00"}},
      // Within one week no note is given; the Monday after is named.
      {"OneWeekWithADayAfterIt",
       TWO_WEEKS,
       "03-04-2024",
       "03-10-2024",
       {"narrate: Parsed 5 employee punch rows.", "step: checking the report",
        "warning: line 6 is dated 03/11/24, outside 03-04-2024 to 03-10-2024"},
       {"TOTAL", "38.00", "2.00", "8.00", "4.00", "52.00"}},
      // The unread line's hours are missing from the figures and the total
      // disagrees; the count goes on with the rows read.
      {"ANearMiss",
       near_miss,
       "03-04-2024",
       "03-17-2024",
       {"narrate: Parsed 4 employee punch rows.", "step: checking the report",
        "warning: line 3 looks like a punch but was not read: Worker, One Cook Tue 3/5/24 7:00 am 7:00 pm 12.00",
        "warning: " + MISMATCH, "note: " + long_range_note()},
       {"TOTAL", "34.00", "6.00", "0.00", "0.00", "40.00"}},
  };
}

class ExportRoad : public ::testing::TestWithParam<RoadCase> {};

// Compares several views of one run: what the callbacks heard, what the result gives back, and the
// figures in the table and in the audit.
TEST_P(ExportRoad, SaysWhatItFindsInOrderAndGivesTheFiguresOfOneCount) {
  const RoadCase& c = GetParam();
  Heard heard;
  const ReportReading reading = numbered_lines(c.lines);
  const ExportResult result = export_report(source_of(reading), heard.request(c.start, c.end));

  EXPECT_EQ(heard.said, c.said);
  EXPECT_EQ(row_texts(result.table.totals), c.totals);
  ASSERT_EQ(result.table.employees.size(), 1u);
  // With a single employee, the regular hours of that row equal those of the totals row. Index 0
  // is skipped because it holds the label.
  EXPECT_EQ(row_texts(result.table.employees[0]).at(1), c.totals.at(1));
  // What was said is also given back.
  std::vector<std::string> given;
  for (const std::string& warning : result.warnings) given.push_back("warning: " + warning);
  for (const std::string& note : result.notes) given.push_back("note: " + note);
  // The first two entries are the narration and the step, which are not among the warnings and
  // notes given back. The rest has to be all warnings and then all notes, the order in which given
  // was filled.
  EXPECT_EQ(given, std::vector<std::string>(c.said.begin() + 2, c.said.end()));
  // The audit is the count the figures come from.
  ASSERT_EQ(result.audit.employees.size(), 1u);
  EXPECT_EQ(result.audit.employees[0].hours.total, result.table.totals.total);
  EXPECT_EQ(result.rows.size(), result.line_numbers.size());
  EXPECT_EQ(result.line_numbers.front(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Reports, ExportRoad, ::testing::ValuesIn(road_cases()),
                         [](const ::testing::TestParamInfo<RoadCase>& case_info) { return case_info.param.name; });

TEST(ExportRoadGate, StopsBeforeTheCountWithWhatTheGateRaises) {
  // A type local to this test, so that only the gate can meet the EXPECT_THROW, not an error
  // raised by the export itself.
  struct Refused {};
  Heard heard;
  // A start on 03-05 leaves the punch of 03/04 outside the range and so gives the gate a warning
  // to act on.
  ExportRequest request = heard.request("03-05-2024", "03-17-2024");
  request.findings_gate = [](const std::vector<std::string>& warnings) {
    if (!warnings.empty()) throw Refused{};
  };
  const ReportReading reading = numbered_lines(TWO_WEEKS);
  EXPECT_THROW(export_report(source_of(reading), request), Refused);
  // The warning is said before the gate; the long-range note, which comes
  // with the count, is not.
  EXPECT_EQ(heard.said.back(), "warning: line 2 is dated 03/04/24, outside 03-05-2024 to 03-17-2024");
}

TEST(ExportRoadUnreadableRow, NamesTheLineOfTheFirstRowTheCountCannotRead) {
  Lines lines = TWO_WEEKS;
  lines.insert(lines.begin() + 3, "Worker, Two Cook Fri 2/30/24 2:00 PM 10:00 PM 8.00");
  lines.insert(lines.begin() + 4, "Worker, Two Cook 13:00 PM 10:00 PM 8.00");
  Heard heard;
  const ReportReading reading = numbered_lines(lines);
  try {
    export_report(source_of(reading, "the page after submit"), heard.request("03-04-2024", "03-17-2024"));
    // Without this, a run that raises nothing would skip the catch block and all its checks.
    FAIL() << "a report with an impossible date was counted";
  } catch (const UnreadableRowError& error) {
    EXPECT_EQ(error.line_number(), 4u);
    EXPECT_EQ(
        std::string(error.what()),
        "Cannot read line 4 of the page after submit: Worker, Two Cook Fri 2/30/24 2:00 PM 10:00 PM 8.00\n"
        "cannot read the shift start \"Fri 2/30/24 2:00 PM\" (day text \"Fri 2/30/24\", clock text \"2:00 PM\"): the "
        "date does not exist in the calendar; expected a text like \"Thu 03/07/24 9:05 PM\"");
  }
  // Said before the count failed.
  EXPECT_EQ(heard.said.back(), "note: " + long_range_note());
}

TEST(ExportRoadPages, NamesThePagesThatWereNotRead) {
  ReportReading reading = numbered_lines(TWO_WEEKS);
  // Pages 1 to 2 of 3 were read, as the warning expected below puts it.
  reading.pages_not_read = PagesNotRead{1, 2, 3};
  Heard heard;
  const ExportResult result = export_report(source_of(reading), heard.request("03-04-2024", "03-17-2024"));
  ASSERT_TRUE(result.findings.pages_not_read.has_value());
  EXPECT_EQ(result.findings.pages_not_read->last_read, 2u);
  // The two-week range also brings notes, but these are kept in a list of their own, so the pages
  // are the only warning.
  EXPECT_EQ(result.warnings, std::vector<std::string>{"only pages 1 to 2 of 3 were read"});
}

TEST(ExportRoadReportDay, AsksTheFallbackOnlyForAReportWithoutDates) {
  // Neither a header nor a day in the punch line, so the report itself gives no date.
  const Lines without_days{"Worker, One Cook 7:00 AM 7:00 PM 12.00"};
  Heard heard;
  ExportRequest request = heard.request("03-04-2024", "03-10-2024");
  // Takes the place of the fallback without dates and still records the call, so that its position
  // can be checked.
  request.fallback_dates = [&heard] {
    heard.said.emplace_back("fallback asked");
    return Lines{"3/4/2024"};
  };
  const ReportReading reading = numbered_lines(without_days);
  const ExportResult result = export_report(source_of(reading), request);
  EXPECT_EQ(heard.said.at(1), "fallback asked");
  // The fallback's 3/4/2024 becomes the day of the row, with the weekday added and the year cut to
  // two digits.
  EXPECT_EQ(result.rows.at(0).day, "Mon 03/04/24");

  // A second listener for a report that has its own dates, where the fallback must stay silent.
  Heard dated;
  const ReportReading with_header = numbered_lines(TWO_WEEKS);
  export_report(source_of(with_header), dated.request("03-04-2024", "03-17-2024"));
  EXPECT_EQ(std::count(dated.said.begin(), dated.said.end(), "fallback asked"), 0);
}

TEST(ExportDoneText, CountsRowsNotEmployeesAndNamesEachPlaceWritten) {
  // Each place gets its own line, and "row(s)" stays the same for one row and for many.
  EXPECT_EQ(export_done_text(12, {"week10.docx"}), "Done. Exported 12 row(s) to:\nweek10.docx");
  EXPECT_EQ(export_done_text(1, {"week10.docx", "standard output"}),
            "Done. Exported 1 row(s) to:\nweek10.docx\nstandard output");
}

}  // namespace
}  // namespace punchtally
