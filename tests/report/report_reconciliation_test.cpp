// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reconciliation of a parse: the lines that a person reads as punches but
// that made no row, and the "Employee Total" lines that the rows read do not
// add up to; and never a word about a report that reads whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reader_invariants.h"
#include "report/finding_text.h"
#include "report/report_lines.h"
#include "report/report_parser.h"

namespace punchtally {
namespace {

using Lines = std::vector<std::string>;

// Runs a whole text through one reader, line by line with the numbers that for_each_report_line
// gives, and returns what finish makes of it. The tests compare those numbers with the ones in the
// findings.
PunchReportReader::Result read_text(std::string_view text) {
  PunchReportReader reader;
  for_each_report_line(text, [&reader](std::string_view line, std::size_t number) { reader.add_line(line, number); });
  // finish is called on an rvalue, so the reader must not be fed again afterwards. The first
  // callback drops the text it is given, and the second supplies one fixed date, so no test
  // depends on the day it runs.
  return std::move(reader).finish([](const std::string&) {}, [] { return Lines{"3/4/2024"}; });
}

std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Keeps the order and any repeats of the findings, so comparing the result with a list also
// catches a line named twice or out of order.
std::vector<std::size_t> unread_numbers(const ReportFindings& findings) {
  std::vector<std::size_t> numbers;
  for (const UnreadPunchLine& line : findings.unread_lines) numbers.push_back(line.line_number);
  return numbers;
}

// The number kept is that of the "Employee Total" line, not of the rows that were added up for it.
std::vector<std::size_t> mismatch_numbers(const ReportFindings& findings) {
  std::vector<std::size_t> numbers;
  for (const TotalMismatch& mismatch : findings.total_mismatches) numbers.push_back(mismatch.line_number);
  return numbers;
}

// Takes whole hundredths, so hours(1600) stands for 16.00 hours and no expected value passes
// through a double.
Amount hours(std::int64_t hundredths) { return Amount::from_hundredths(hundredths); }

struct NearMiss {
  // Becomes the suffix of the test's name, so it must be unique in the list and hold only letters
  // and digits, as GoogleTest requires.
  const char* name;
  std::string line;
  // How the finding shows the line, where that differs from the line.
  std::string shown = {};
};

// A Tuesday punch, as back offices, browsers and copied tables print it
// slightly off the grammar.
std::vector<NearMiss> near_misses() {
  return {
      {"EditMarkAfterTheHours", "Doe, Mary Cook Tue 3/5/24 9:00 AM 5:00 PM 8.00 *"},
      {"EditedAfterTheHours", "Doe, Mary Cook Tue 3/5/24 9:00 AM 5:00 PM 8.00 (edited)"},
      {"MeridiemInSmallLetters", "Doe, Mary Cook Tue 3/5/24 9:00 am 5:00 pm 8.00"},
      {"MeridiemInMixedCase", "Doe, Mary Cook Tue 3/5/24 9:00 Am 5:00 pM 8.00"},
      {"NoGapBeforeTheMeridiem", "Doe, Mary Cook Tue 3/5/24 9:00AM 5:00PM 8.00"},
      {"NoGapAndSmallLetters", "Doe, Mary Cook Tue 3/5/24 6:47am 5:49 pm 8.00"},
      {"DottedMeridiem", "Doe, Mary Cook Tue 3/5/24 9:00 a.m. 5:00 p.m. 8.00"},
      {"HoursEndWithAPoint", "Doe, Mary Cook Tue 3/5/24 9:00 AM 5:00 PM 8."},
      {"UnitAfterTheHours", "Doe, Mary Cook Tue 3/5/24 9:00 AM 5:00 PM 8.00 hrs"},
      {"NoGapAfterTheComma", "Doe,Mary Cook Tue 3/5/24 9:00 AM 5:00 PM 8.00"},
      {"TabsAndANote", "Doe, Mary\tCook\tTue 3/5/24\t9:00 AM\t5:00 PM\t8.00\tedited by manager"},
      {"NoBreakSpaceBeforeSmallMeridiem", "Doe, Mary Cook Tue 3/5/24 9:00\u00a0am 5:00\u00a0pm 8.00"},
      {"NoDayFieldAndTrailingMark", "Doe, Mary Cook 9:00 AM 5:00 PM 8.00*"},
      {"HyphenBetweenTheTimes", "Doe, Mary Cook Tue 3/5/24 9:00 AM - 5:00 PM 8.00"},
      {"EnDashWithoutGaps", "Doe, Mary Cook Tue 3/5/24 9:00AM\u20135:00PM 8.00"},
      {"ToBetweenTheTimes", "Doe, Mary Cook Tue 3/5/24 9:00 AM to 5:00 PM 8.00"},
      {"ZeroWidthSpaceBeforeTheMeridiem", "Doe, Mary Cook Tue 3/5/24 9:00\u200b AM 5:00 PM 8.00",
       "Doe, Mary Cook Tue 3/5/24 9:00<U+200B> AM 5:00 PM 8.00"},
      {"DirectionMarkBeforeTheHours", "Doe, Mary Cook Tue 3/5/24 9:00 AM 5:00 PM \u200e8.00",
       "Doe, Mary Cook Tue 3/5/24 9:00 AM 5:00 PM <U+200E>8.00"},
      {"WordJoinerAfterTheMeridiem", "Doe, Mary Cook Tue 3/5/24 9:00 AM\u2060 5:00 PM 8.00",
       "Doe, Mary Cook Tue 3/5/24 9:00 AM<U+2060> 5:00 PM 8.00"},
      {"TwentyFourHourTimes", "Doe, Mary Cook Tue 3/5/24 09:00 17:00 8.00"},
      {"OneTimeOfEachKind", "Doe, Mary Cook Tue 3/5/24 9:00 AM 17:00 8.00"},
      {"SecondsInTheTimes", "Doe, Mary Cook Tue 3/5/24 9:00:00 AM 5:00:00 PM 8.00"},
      {"OneLetterMeridiem", "Doe, Mary Cook Tue 3/5/24 9:00a 5:00p 8.00"},
      {"PointInTheTimes", "Doe, Mary Cook Tue 3/5/24 9.00 AM 5.00 PM 8.00"},
      {"HoursAndMinutes", "Doe, Mary Cook Tue 3/5/24 9:00 AM 5:00 PM 8:00"},
      {"HoursWithoutAWholePart", "Doe, Mary Cook Tue 3/5/24 4:30 PM 5:00 PM .50"},
      {"HoursInBrackets", "Doe, Mary Cook Tue 3/5/24 9:00 AM 5:00 PM (8.00)"},
      {"NegativeHours", "Doe, Mary Cook Tue 3/5/24 9:00 AM 5:00 PM -8.00"},
      {"FullStopAfterTheHours", "Doe, Mary Cook Tue 3/5/24 9:00 AM 5:00 PM 8.00."},
      {"BarsBetweenColumns", "Doe, Mary | Cook | Tue 3/5/24 | 9:00 AM | 5:00 PM | 8.00"},
      {"CommaSeparatedValues", "\"Doe, Mary\",Cook,Tue 3/5/24,9:00 AM,5:00 PM,8.00"},
      {"SemicolonSeparatedValues", "Doe, Mary;Cook;Tue 3/5/24;9:00 AM;5:00 PM;8.00"},
      {"BlankBeforeTheComma", "Doe , Mary Cook Tue 3/5/24 9:00 am 5:00 pm 8.00"},
      {"OneMinuteDigit", "Doe, Mary Cook Tue 3/5/24 9:5 AM 5:00 PM 8.00"},
      {"WordsAroundTheTimes", "Doe, Mary 9:00 am to 5:00 pm, 8 hours"},
  };
}

class NearMissForm : public ::testing::TestWithParam<NearMiss> {};

TEST_P(NearMissForm, IsNamedByItsLineAndItsEmployeesTotalDisagrees) {
  const std::string& near_miss = GetParam().line;
  // The expected numbers below, 4 for the near miss and 5 for the total, are positions in this
  // list; a line added above them shifts both.
  const Lines lines = {
      "Employee Punch Report for 3/4/2024 to 3/10/2024",   // 1
      "Employee Job Day Shift Begin Shift End Hours",      // 2
      "Doe, Mary Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00",    // 3
      near_miss,                                           // 4
      "Employee Total 16.00",                              // 5
      "Roe, Pat Server Wed 3/6/24 4:30 PM 11:15 PM 6.75",  // 6
      "Employee Total 6.75",                               // 7
  };
  const PunchReportReader::Result result = read_text(joined(lines));

  // Read as the grammar reads it: the near miss makes no row.
  ASSERT_EQ(result.rows.size(), 2u);
  EXPECT_EQ(result.rows[0].day, "Mon 3/4/24");
  EXPECT_EQ(result.rows[1].employee_name, "Roe, Pat");

  // An ASSERT, because the next lines index the first element and must not run on an empty list.
  ASSERT_EQ(result.findings.unread_lines.size(), 1u);
  EXPECT_EQ(result.findings.unread_lines[0].line_number, 4u);
  // The finding stores the line unchanged, even with an invisible character in it; only
  // finding_texts writes such characters out, as the last check shows.
  EXPECT_EQ(result.findings.unread_lines[0].text, near_miss);
  ASSERT_EQ(result.findings.total_mismatches.size(), 1u);
  const TotalMismatch& mismatch = result.findings.total_mismatches[0];
  EXPECT_EQ(mismatch.employee_name, "Doe, Mary");
  EXPECT_EQ(mismatch.report_total, hours(1600));
  EXPECT_EQ(mismatch.rows_sum, hours(800));
  EXPECT_EQ(mismatch.line_number, 5u);
  // The texts list the unread line before the total that disagrees, and the comparison covers
  // order and wording exactly.
  EXPECT_EQ(
      finding_texts(result.findings),
      (Lines{"line 4 looks like a punch but was not read: " + (GetParam().shown.empty() ? near_miss : GetParam().shown),
             "line 5: the Employee Total of Doe, Mary is 16.00 hours, but the rows read for it add up to 8.00 "
             "hours"}));
}

INSTANTIATE_TEST_SUITE_P(BackOfficeForms, NearMissForm, ::testing::ValuesIn(near_misses()),
                         [](const ::testing::TestParamInfo<NearMiss>& case_info) { return case_info.param.name; });

// Every kind of line a report holds besides its punches, and punches in every
// form the grammar reads: no warning of any kind.
TEST(Reconciliation, SaysNothingOfAReportThatReadsWhole) {
  // Blocks run from one total line to the next, not by name: the row of Doe, Jr. counts towards
  // the same 20.25 as the rows of Doe, Mary. Line ends are mixed, and the gaps include tabs,
  // no-break spaces and U+202F. The "Report Total" differs from the sum of all rows and still
  // gives no finding, so it is not checked against them.
  const std::string text =
      "ROSNET Back Office\r\n"
      "Employee Punch Report for 3/4/2024 to 3/10/2024, printed 3/11/2024 5:49 PM\r\n"
      "\r\n"
      "Riverside Grill - Store 0142\n"
      "Employee Job Day Shift Begin Shift End Hours\n"
      "Note: punches marked * were edited; times 9:00 AM to 5:00 PM are rounded, 8 hours\n"
      "Doe, Mary Line Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\n"
      "$45.00\n"
      "Doe, Mary Line Cook Tue 3/5/24\t9:00\u202fAM\t5:00\u00a0PM\t8.25\n"
      "1,012.50\n"
      "Auto-clocked out by system at 5:00 PM\n"
      "Doe, Mary Line Cook Please Verify Wed 3/6/24 9:00 AM 5:00 PM 8.00\n"
      "Doe, Jr., Mary Line Cook 10:00 AM 2:00 PM 4\n"
      "Employee Total 20.25\n"
      "$5.00\n"
      "   \n"
      "Employee Job Shift Begin Shift End Hours\n"
      "Roe, Pat Server Fri 3/8/24 4:30 PM 11:15 PM 6.75\n"
      "Manager: please verify punches, 4:30 PM 11:15 PM 6.75\n"
      "Roe, Pat Server Sat 3/9/24 4:30 PM 11:15 PM 1000\n"
      "EMPLOYEE TOTAL: 1,006.75\n"
      "Page 1 of 2 - printed 3/11/2024 5:49 PM\n"
      "Lee, Ann Host Sun 3/10/24 10:00 AM 3:00 PM 5.00\n"
      "Employee Total\n"
      "Kim, Jo Host Sun 3/10/24 10:00 AM 3:00 PM 5.00\n"
      "Employee Total 5.00 hours\n"
      "Report Total 1,032.00\n"
      "Nguyen, Thanh Night Porter Sun 3/10/24 10:00 PM 7:30 AM 9.50\n"
      "Employee Total 9.50\n";
  const PunchReportReader::Result result = read_text(text);
  // Nine lines look like punches, but the one with "Please Verify" makes no row. It is also left
  // out of its block's sum, 8.00 + 8.25 + 4 = 20.25, and is not named as unread either.
  ASSERT_EQ(result.rows.size(), 8u);
  EXPECT_TRUE(result.findings.empty()) << ::testing::PrintToString(finding_texts(result.findings));
}

// Each case is one block of three rows and a total. Sums must be exact: 810 + 820 + 830 hundredths
// is 2460, which equals 24.60, while a difference of a single hundredth must already be reported.
TEST(Reconciliation, ComparesTotalsInHundredths) {
  struct Case {
    const char* rows_hours[3];
    const char* total;
    bool agrees;
  };
  const Case cases[] = {
      {{"8.10", "8.20", "8.30"}, "24.60", true},  // 0.1 + 0.2 is no 0.3 in doubles
      {{"8.1", "8.2", "8.3"}, "24.6", true},      //
      {{"8", "0.5", "0.25"}, "8.75", true},       //
      {{"8.01", "0", "0"}, "8.00", false},        // one hundredth off
      {{"8.004", "0", "0"}, "8.00", true},        // rounded to hundredths
      {{"0", "0", "0"}, "0.01", false},           //
  };
  for (const Case& c : cases) {
    std::string text = "Employee Punch Report for 3/4/2024\n";
    for (const char* row_hours : c.rows_hours)
      text += "Doe, Mary Cook Mon 3/4/24 9:00 AM 5:00 PM " + std::string(row_hours) + "\n";
    text += "Employee Total " + std::string(c.total) + "\n";
    const PunchReportReader::Result result = read_text(text);
    EXPECT_EQ(result.findings.empty(), c.agrees) << text;
    // Every row must have been read, whatever its hours look like, so that a finding in a
    // disagreeing case can come only from the sum.
    EXPECT_TRUE(result.findings.unread_lines.empty());
  }
}

// Hours too large for an amount make their block's sum unknown: the block is
// not compared, and the next block is again.
TEST(Reconciliation, LeavesABlockWithAnUnstorableRowUncompared) {
  const PunchReportReader::Result result = read_text(
      "Employee Punch Report for 3/4/2024\n"
      "Doe, Mary Cook Mon 3/4/24 9:00 AM 5:00 PM 100000000000000000000000\n"
      "Employee Total 9.00\n"
      "Roe, Pat Server Mon 3/4/24 9:00 AM 5:00 PM 8.00\n"
      "Employee Total 9.00\n");
  // The row with the huge number is still kept as a row; only the comparison of its block is
  // dropped.
  ASSERT_EQ(result.rows.size(), 2u);
  EXPECT_EQ(mismatch_numbers(result.findings), (std::vector<std::size_t>{5}));
}

// A character that shows as nothing is written out in the total's finding
// too, where it is part of the employee's name.
TEST(Reconciliation, WritesOutInvisibleCharactersInTheNameOfATotalsFinding) {
  // Inside a name the invisible character does not stop the line from being read: its 8.00 hours
  // are in the sum, and the only finding is about the total. Between the pieces of a punch the
  // same character makes a near miss.
  const PunchReportReader::Result result = read_text(
      "Employee Punch Report for 3/4/2024\n"
      "Doe, Mary\u200b Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\n"
      "Employee Total 16.00\n");
  EXPECT_EQ(finding_texts(result.findings),
            (Lines{"line 3: the Employee Total of Doe, Mary<U+200B> is 16.00 hours, but the rows read for it add up "
                   "to 8.00 hours"}));
}

TEST(Reconciliation, LeavesABlockWithoutItsTotalLineUncompared) {
  const PunchReportReader::Result result = read_text(
      "Employee Punch Report for 3/4/2024\n"
      "Doe, Mary Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\n"
      "Employee Total 8.00\n"
      "Roe, Pat Server Mon 3/4/24 9:00 AM 5:00 PM 8.00\n"
      "Roe, Pat Server Tue 3/5/24 9:00 am 5:00 PM 8.00\n");
  EXPECT_EQ(unread_numbers(result.findings), (std::vector<std::size_t>{5}));
  EXPECT_TRUE(result.findings.total_mismatches.empty());
}

// A report whose blocks end with their totals but whose last block has none
// may have been cut short: a page cut off, a report still being drawn.
TEST(Reconciliation, NamesALastBlockWithoutTheTotalThatTheOthersHave) {
  struct Case {
    const char* name;
    const char* text;
    // Holds the employee, the line of the block's first row and the number of its rows; nullopt
    // means that no such finding may appear.
    std::optional<BlockWithoutTotal> expected;
  };
  const std::string header = "Employee Punch Report for 3/4/2024\n";
  const std::vector<Case> cases = {
      {"CutAfterTwoRows",
       "Doe, Mary Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\nEmployee Total 8.00\n"
       "Roe, Pat Server Mon 3/4/24 9:00 AM 5:00 PM 8.00\nRoe, Pat Server Tue 3/5/24 9:00 AM 1:00 PM 4.00\n",
       BlockWithoutTotal{"Roe, Pat", 4, 2}},
      {"EveryBlockTotalled",
       "Doe, Mary Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\nEmployee Total 8.00\n"
       "Roe, Pat Server Mon 3/4/24 9:00 AM 5:00 PM 8.00\nEmployee Total 8.00\nReport Total 16.00\n",
       std::nullopt},
      {"NoTotalsAtAll",
       "Doe, Mary Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\nRoe, Pat Server Mon 3/4/24 9:00 AM 5:00 PM 8.00\n",
       std::nullopt},
      {"OnlyAnUnreadLineAfterTheTotal",
       "Doe, Mary Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\nEmployee Total 8.00\n"
       "Roe, Pat Server Mon 3/4/24 9:00AM 5:00PM 8.00\n",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PunchReportReader::Result result = read_text(header + c.text);
    const std::optional<BlockWithoutTotal>& block = result.findings.last_block_without_total;
    // Both sides must agree on whether there is a block; only then may the checks after the
    // continue read c.expected.
    ASSERT_EQ(block.has_value(), c.expected.has_value());
    if (!block) continue;
    EXPECT_EQ(block->employee_name, c.expected->employee_name);
    EXPECT_EQ(block->line_number, c.expected->line_number);
    EXPECT_EQ(block->rows, c.expected->rows);
    EXPECT_TRUE(result.findings.may_miss_hours());
    EXPECT_EQ(finding_texts(result.findings),
              (Lines{"line 4: the 2 row(s) of Roe, Pat from here to the end have no Employee Total line, unlike the "
                     "blocks before them: the report may be cut short, and Roe, Pat's hours may be incomplete"}));
  }
}

TEST(Reconciliation, NamesTheEmployeeOfABlockWithoutRowsByItsUnreadLine) {
  const PunchReportReader::Result result = read_text(
      "Employee Punch Report for 3/4/2024\n"
      "Doe, Mary Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\n"
      "Employee Total 8.00\n"
      "Roe, Pat Server Mon 3/4/24 9:00AM 5:00PM 8.00\n"
      "Employee Total 8.00\n");
  ASSERT_EQ(result.findings.total_mismatches.size(), 1u);
  EXPECT_EQ(result.findings.total_mismatches[0].employee_name, "Roe, Pat");
  EXPECT_EQ(result.findings.total_mismatches[0].rows_sum, hours(0));
  EXPECT_EQ(result.findings.total_mismatches[0].line_number, 5u);
}

// Without a header date, a report with day fields reads no punch line
// without one: those lines are punches that made no row.
TEST(Reconciliation, NamesThePunchLinesThatTheReadingWithoutAReportDayIgnores) {
  const PunchReportReader::Result result = read_text(
      "Doe, Mary Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00\n"
      "Doe, Mary Cook 9:00 AM 5:00 PM 8.00\n"
      "Employee Total 16.00\n");
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_EQ(unread_numbers(result.findings), (std::vector<std::size_t>{2}));
  EXPECT_EQ(mismatch_numbers(result.findings), (std::vector<std::size_t>{3}));
}

TEST(Reconciliation, CutsALongUnreadLineToAReadableLength) {
  // The line is 531 characters long, and its small "am" and "pm" keep it from being read as a row.
  const std::string line = "Doe, Mary " + std::string(500, 'x') + " 9:00 am 5:00 pm 8.00";
  const PunchReportReader::Result result =
      read_text("Employee Punch Report for 3/4/2024\nRoe, Pat Server 9:00 AM 5:00 PM 8\n" + line + "\n");
  ASSERT_EQ(result.findings.unread_lines.size(), 1u);
  // The stored text is already cut, and by the same sample_line, so findings do not carry whole
  // overlong lines.
  EXPECT_EQ(result.findings.unread_lines[0].text, sample_line(line));
  EXPECT_LT(result.findings.unread_lines[0].text.size(), 210u);
}

// Lines of page noise that hold some of a punch's pieces but not all of them.
TEST(Reconciliation, TakesNoLineWithoutAllOfAPunchsPiecesForOne) {
  // These lines follow a block that has its total. A noise line taken for a near miss would be
  // named as unread, and one taken for a row would leave a last block without a total, so either
  // mistake breaks the check for empty findings.
  const Lines noise = {
      "Doe, Mary Cook Mon 3/4/24 9:00 am 8.00",             // one clock
      "Doe, Mary Cook Mon 3/4/24 9:00 am 5:00 pm",          // no hours
      "Doe Mary Cook Mon 3/4/24 9:00 am 5:00 pm 8.00",      // no comma
      "Printed 3/11/2024, 5:49 PM 6:00 PM 3/11/2024",       // a date, not hours
      "Doe, Mary 9:00 am 5:00 pm 8:30 pm",                  // a third time, not hours
      "Doe, Mary Cook Mon 3/4/24 9:00 am 5:00 pm 3/11/24",  // a date, not hours
      "Doe, Mary 9:00 am 5:00 pm 8.5.24",                   // a dotted date, not hours
      "Doe, Mary 9:00 am and 5:00 pm 8",                    // a word between the clocks
      "Doe, Mary 19:00 amber 5:00 pm 8",                    // a word, not a meridiem
      "1,234 9:00 AM 5:00 PM 8",                            // a number, not a name
  };
  std::string text = "Employee Punch Report for 3/4/2024\nRoe, Pat Server 9:00 AM 5:00 PM 8\nEmployee Total 8\n";
  for (const std::string& line : noise) text += line + "\n";
  const PunchReportReader::Result result = read_text(text);
  EXPECT_TRUE(result.findings.empty()) << ::testing::PrintToString(finding_texts(result.findings));
}

// Reports of every form the grammar reads, with the gaps and line ends that
// browsers print, made from a seed; with near misses, about one punch line in
// thirty is printed as one instead, and the report's own total still counts
// its hours. The text is the same either way but for those lines.
class GeneratedReport {
 public:
  // The whole report is built here, and the public members are complete once the constructor
  // returns. The same seed with and without near misses gives two reports that can be compared
  // line by line, which holds only while both draw the same random numbers in the same order.
  GeneratedReport(unsigned seed, bool with_near_misses) : random_(seed), with_near_misses_(with_near_misses) {
    add("ROSNET Back Office");
    // The header date matters: add_block leaves the day out of about a quarter of the punches, and
    // those lines make rows only in a report that has this date.
    add("Employee Punch Report for 3/4/2024 to 3/10/2024");
    add("Employee Job Day Shift Begin Shift End Hours");
    // Gives 3 to 22 employees, one block each.
    const int employees = 3 + static_cast<int>(random_() % 20);
    for (int employee = 0; employee < employees; ++employee) add_block(employee);
    // A fixed amount unrelated to the rows, which must not lead to a finding.
    add("Report Total 123.45");
  }

  std::string text;
  std::vector<std::size_t> injected_lines;
  std::vector<std::size_t> disagreeing_totals;

 private:
  // Takes one random number per call. Repeating a choice makes it likelier, and the list must not
  // be empty, since its size is the divisor.
  std::string pick(std::initializer_list<const char*> choices) { return choices.begin()[random_() % choices.size()]; }

  // A plain space is three of the seven choices; the others are wider or unusual gaps that the
  // grammar has to accept as well.
  std::string gap() { return pick({" ", " ", " ", "  ", "\t", "\u00a0", " \t"}); }

  // Appends one line with a line end of the kinds pages give, and now and
  // then a line that is empty or blank.
  void add(const std::string& line) {
    // A "\r\n" ends one line, not two, so number_ goes up by one for either kind of line end.
    text += line + pick({"\n", "\n", "\r\n"});
    ++number_;
    if (random_() % 20 == 0) {
      text += pick({"\n", " \n", "\u00a0\n"});
      // Blank lines are counted too, because the reader's numbers count every line of the text.
      ++number_;
    }
  }

  // Writes exactly two decimals without floating point: 1205 becomes "12.05" and 25 becomes
  // "0.25". The amount must not be negative, or each part would carry its own minus sign.
  static std::string amount_text(long hundredths) {
    return std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
           std::to_string(hundredths % 10);
  }

  void add_block(int employee) {
    static constexpr const char* DAYS[] = {"Mon 3/4/24", "Tue 3/5/24", "Wed 3/6/24", "Thu 3/7/24",
                                           "Fri 3/8/24", "Sat 3/9/24", "Sun 3/10/24"};
    // Drawn once for the block, gap included, so that all its rows print the same name.
    const std::string name = "Worker" + std::to_string(employee) + "," + gap() + pick({"Ann", "Bo", "Cy", "Jo Ann"});
    const std::string job = pick({"Server", "Line Cook", "Host", "Shift Lead"});
    // At most 7 shifts, one for each entry of DAYS, so the index below stays in range.
    const int shifts = 1 + static_cast<int>(random_() % 7);
    long hundredths = 0;
    bool injected = false;
    for (int shift = 0; shift < shifts; ++shift) {
      // From 0.25 to 12.00 hours in quarter hours, whatever the printed times say. Clean reports
      // must still give no finding, so hours are not checked against the times.
      const long shift_hundredths = 25 * static_cast<long>(1 + random_() % 48);
      // Added before it is known whether the line will be a near miss. A shift is at least 25
      // hundredths, so a block with an unread line always has a total that its rows fall short of.
      hundredths += shift_hundredths;
      const std::string meridiem_gap = pick({" ", "\u202f", "\u00a0"});
      std::string begin = "9:00" + meridiem_gap + "AM";
      std::string end = "5:15" + meridiem_gap + "PM";
      std::string after_hours;
      // The random number is drawn before the flag is tested. With the operands swapped, the clean
      // report would skip this draw and everything after it would differ from its twin.
      const bool near_miss = random_() % 30 == 0 && with_near_misses_;
      // This and the three picks below are drawn for every shift, even when nothing is injected,
      // to keep both reports in step.
      const unsigned form = random_() % 9;
      const std::string mark = pick({" *", " (edited)", "*"});
      const std::string dash = pick({" -", "\u2013", " to"});
      const std::string invisible = pick({"\u200b", "\u200e", "\u2060", "\u00ad", "\ufeff"});
      if (near_miss) {
        // Exactly one of the nine forms applies, and each spoils the marks, the times or what
        // stands between them, never the name or the hours. Form 4, for example, turns the begin
        // time into "9:00 AM -" or "9:00 AM to".
        if (form == 0) after_hours = mark;
        if (form == 1) begin = "9:00" + meridiem_gap + "am";
        if (form == 2) end = "5:15PM";
        if (form == 3) begin = "6:47AM", end = "5:49 pm";
        if (form == 4) begin += dash;
        if (form == 5) end += invisible;
        if (form == 6) begin = "09:00", end = "17:15";
        if (form == 7) begin = "9:00a", end = "5:15p";
        if (form == 8) begin += " |";
        // Must come before add: until then number_ is still the number that this line will get.
        injected_lines.push_back(number_);
        injected = true;
      }
      // A missing day also skips the draw for its gap, but both reports make the same choice here
      // and so stay in step.
      const std::string day = random_() % 4 == 0 ? "" : std::string(DAYS[shift]) + gap();
      std::string line = name;
      // The elements of a braced list are evaluated from left to right, so the draws for the gaps
      // come in a fixed order.
      for (const std::string& piece :
           {gap(), job, gap(), day, begin, gap(), end, gap(), amount_text(shift_hundredths), after_hours}) {
        line += piece;
      }
      add(line);
      // Lines of noise go between the rows of a block; they must neither be named as unread nor
      // change the sum.
      if (random_() % 4 == 0) add(pick({"$12.50", "1,012.50", "7", "Auto-clocked out by system"}));
      if (random_() % 12 == 0) add(pick({"Note: please verify punches", "Page 2 of 7"}));
    }
    // Recorded once per block, however many near misses it holds, and just before add, when
    // number_ is the number of the total line.
    if (injected) disagreeing_totals.push_back(number_);
    add("Employee Total " + amount_text(hundredths));
  }

  // The standard fixes the sequence of this engine, so a seed named in a failure message brings
  // the same report back.
  std::mt19937 random_;
  bool with_near_misses_;
  // The number of the next line to be added, not of the last one; it starts at 1 like the reader's
  // own numbers.
  std::size_t number_ = 1;
};

// Checks each seed twice. The clean report must give no finding, so whatever the second report
// gives is due to the injected lines alone.
TEST(Reconciliation, NamesEveryInjectedNearMissOfGeneratedReportsAndNoOtherLine) {
  std::size_t injected = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    const GeneratedReport clean(seed, false);
    const PunchReportReader::Result clean_result = read_text(clean.text);
    ASSERT_TRUE(clean_result.findings.empty())
        << "seed " << seed << ": " << ::testing::PrintToString(finding_texts(clean_result.findings));

    const GeneratedReport report(seed, true);
    const PunchReportReader::Result result = read_text(report.text);
    // Equality in both directions: no injected line may be missed and no other line may be named.
    ASSERT_EQ(unread_numbers(result.findings), report.injected_lines) << "seed " << seed;
    ASSERT_EQ(mismatch_numbers(result.findings), report.disagreeing_totals) << "seed " << seed;
    // Each near miss must cost exactly one row, so the rows read and the injected lines together
    // make up the rows of the clean report.
    ASSERT_EQ(result.rows.size() + report.injected_lines.size(), clean_result.rows.size()) << "seed " << seed;
    injected += report.injected_lines.size();
  }
  // The seeds give the test something to find.
  EXPECT_GT(injected, 100u);
}

TEST(Reconciliation, TheReadersKeepTheirPromisesOverEveryLineOfGeneratedReports) {
  std::size_t lines = 0;
  for (unsigned seed = 1; seed <= 100; ++seed) {
    const GeneratedReport report(seed, true);
    // A failed ASSERT leaves only this lambda, so the walk goes on with the next line and one run
    // can report several broken lines.
    for_each_report_line(report.text, [&](std::string_view line, std::size_t number) {
      ++lines;
      // An empty string means that the line broke no promise; otherwise the text that came back
      // appears in the failure.
      ASSERT_EQ(testing::broken_promise(line), "") << "seed " << seed << " line " << number << ": " << line;
    });
  }
  // The checks run only inside the callback, so without lines the test would pass unnoticed. The
  // bound asks for more than 20 lines per report on average.
  EXPECT_GT(lines, 2'000u);
}

}  // namespace
}  // namespace punchtally
