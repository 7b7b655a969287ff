// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_parser.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "error/value_error.h"
#include "numbered_lines.h"
#include "report/report_source.h"

namespace punchtally {
namespace {

using Lines = std::vector<std::string>;

// The parser logs this before it asks the fallback source. FallbackDates compares the whole log,
// so a change of order fails there.
const std::string FALLBACK_LOG_LINE =
    "Report header date not found; using fallback day from currently selected report start date.";
// The sample's lines follow this text, joined by line breaks with none at the end. A report
// without lines therefore ends right after the heading's own break.
const std::string NOT_RESULTS_PAGE =
    "The report holds no punch lines: it is empty or not an Employee Punch Report.\n\nSample lines:\n";
// Differs from NOT_RESULTS_PAGE in that some line did have the form of a punch line, but the walk
// made no row of it, as with a note that quotes a punch.
const std::string NO_ROWS = "Could not parse any employee punch rows from the report.\n\nSample lines:\n";
const std::string NO_FALLBACK_DATE = "Could not find report date in header or visible date fields.";

// One parse with a recording log and a fallback source that counts its calls.
struct Parse {
  // What the fallback source hands out, in this order. It stays empty in tests that expect the
  // source not to be asked.
  std::vector<std::string> candidates;
  // Takes both the parser's log lines and the marker of the fallback source, so that one
  // comparison checks what was logged and when the source was asked.
  std::vector<std::string> log;
  int fallback_calls = 0;

  // Gives the rows alone and drops the rest of the parser's result. Nothing is reset between runs,
  // so log and fallback_calls would add up; each test block starts with a new Parse.
  std::vector<PunchRow> run(const Lines& lines) {
    return parse_punch_report_lines(
               source_of(numbered_lines(lines)), [this](const std::string& line) { log.push_back(line); },
               [this] {
                 ++fallback_calls;
                 log.emplace_back("<fallback called>");
                 return candidates;
               })
        .rows;
  }

  // Turns a failure into text that a test can compare. A parse that succeeds gives "no failure",
  // which shows up in the mismatch instead of passing unnoticed.
  std::string failure(const Lines& lines) {
    try {
      run(lines);
    } catch (const ValueError& e) {
      return std::string("ValueError: ") + e.what();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "no failure";
  }
};

// Hours are compared exactly, without a tolerance: figures such as 6.75 and 8.5 have an exact
// double. Tips and note are left to the caller.
void expect_row(const PunchRow& row, const std::string& name, const std::string& job, const std::string& day,
                const std::string& begin, const std::string& end, double hours) {
  EXPECT_EQ(row.employee_name, name);
  EXPECT_EQ(row.crew_job, job);
  EXPECT_EQ(row.day, day);
  EXPECT_EQ(row.shift_begin, begin);
  EXPECT_EQ(row.shift_end, end);
  EXPECT_EQ(row.hours, hours);
}

// One row passes through each rule of the walk. "$5.00" comes before any row and is dropped.
// "$1,012.50" sets the tips and "7.25" replaces them. The "Note:" line is skipped although it says
// "please verify", so the auto-clocked note stays. "Employee Total" closes the row, so "40.00"
// changes nothing. The day comes from the header, 1/5/2024, a Friday.
TEST(ReportParser, WalksAReportLineByLine) {
  Parse parse;
  const auto rows =
      parse.run({"Employee Punch Report for 1/5/2024", "Employee Job Shift Begin Shift End Hours", "$5.00",
                 "Roe, Pat Server 4:30 PM 11:15 PM 6.75", "$1,012.50", "Auto-clocked out by system",
                 "Note: please verify punches", "7.25", "Employee Total 6.75", "40.00"});
  ASSERT_EQ(rows.size(), 1u);
  expect_row(rows[0], "Roe, Pat", "Server", "Fri 01/05/24", "4:30 PM", "11:15 PM", 6.75);
  EXPECT_EQ(rows[0].decl_tips, 7.25);
  EXPECT_EQ(rows[0].note, "Auto-clocked out by system");
  EXPECT_EQ(parse.log, (Lines{"Parsed 1 employee punch rows."}));
  EXPECT_EQ(parse.fallback_calls, 0);
}

// A day field in the line wins over the header and is kept as written, so "Mon 1/1/24" and "Mon
// 01/01/24" both stay as they are. The header's first date, not the end of its range, serves lines
// without one.
TEST(ReportParser, GivesEachPunchLineItsDay) {
  Parse parse;
  const auto rows = parse.run(
      {"EMPLOYEE PUNCH REPORT FOR 1/5/2024 to 1/11/2024", "employee job day shift begin shift end hours",
       "Doe, Mary Ann Cook Mon 1/1/24 9:00 AM 5:00 PM 8.00", "Doe, Mary Cook Mon 1/1/2024 9:00 AM 5:00 PM 8.00",
       "Cook, Line Roe, Pat 9:00 AM 5:00 PM 8", "Doe, Mary Cook Mon 01/01/24 09:00 AM 05:00 PM 8.5"});
  ASSERT_EQ(rows.size(), 4u);
  expect_row(rows[0], "Doe, Mary", "Ann Cook", "Mon 1/1/24", "9:00 AM", "5:00 PM", 8.0);
  // A four-digit year makes no day field. The line is read as one without a day, so "Mon 1/1/2024"
  // ends up in the job and the row gets the header's day.
  expect_row(rows[1], "Doe, Mary", "Cook Mon 1/1/2024", "Fri 01/05/24", "9:00 AM", "5:00 PM", 8.0);
  expect_row(rows[2], "Cook, Line", "Roe, Pat", "Fri 01/05/24", "9:00 AM", "5:00 PM", 8.0);
  expect_row(rows[3], "Doe, Mary", "Cook", "Mon 01/01/24", "09:00 AM", "05:00 PM", 8.5);
  EXPECT_EQ(parse.log, (Lines{"Parsed 4 employee punch rows."}));
}

// A case's name as its test name.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& tested) {
  // GoogleTest takes only letters, digits and underscores here, and each name once per suite, so
  // the tables name their cases in one word.
  return tested.param.name;
}

struct TipsCase {
  const char* name;
  const char* line;
  // The row's tips after the line. A line that is not read as money leaves the 0.0 that the row
  // began with.
  double tips;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the type. Without it a failing case would be printed as raw bytes.
void PrintTo(const TipsCase& c, std::ostream* out) { *out << c.name; }

class ReportTips : public ::testing::TestWithParam<TipsCase> {};

// The punch line carries its own day, so neither header nor fallback plays a part, and it makes a
// row current for the line under test.
TEST_P(ReportTips, ComeFromMoneyLinesOnly) {
  Parse parse;
  const auto rows = parse.run({"Roe, Pat Server Fri 1/5/24 4:30 PM 11:15 PM 6.75", GetParam().line});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].decl_tips, GetParam().tips);
}

// Commas are dropped wherever they stand, so "1,2,3" reads as 123. The dollar sign may only lead
// and needs a digit right after it, and a point needs digits on both sides: "12." and ".5" leave
// the tips at 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReportTips,
    ::testing::Values(TipsCase{"DigitsAndCommas", "1,2,3", 123.0}, TipsCase{"Zero", "0", 0.0},
                      TipsCase{"Decimal", "8.00", 8.0}, TipsCase{"DollarsWithThousands", "$1,012.50", 1012.5},
                      TipsCase{"PointWithoutCents", "12.", 0.0}, TipsCase{"CentsWithoutDollars", ".5", 0.0},
                      TipsCase{"BlankAfterTheDollarSign", "$ 5", 0.0}, TipsCase{"DollarSignAfter", "5$", 0.0},
                      TipsCase{"DollarSignAlone", "$", 0.0}, TipsCase{"TwoPoints", "1.2.3", 0.0},
                      TipsCase{"Negative", "-5", 0.0}),
    case_name<TipsCase>);

// The same punch line is read in two ways. While the first row is current its "Please Verify"
// makes it that row's note; after the total has closed the row it is a punch line and gives the
// second row.
TEST(ReportParser, TakesANoteLineOnlyWhileARowIsCurrent) {
  Parse parse;
  const auto rows = parse.run({"Roe, Pat Server Fri 1/5/24 4:30 PM 11:15 PM 6.75",
                               "Doe, Mary Please Verify Tue 1/2/24 9:00 AM 5:00 PM 8.00", "employee total 6.75",
                               "Doe, Mary Please Verify Tue 1/2/24 9:00 AM 5:00 PM 8.00", "UNUSUALLY LONG SHIFT"});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].note, "Doe, Mary Please Verify Tue 1/2/24 9:00 AM 5:00 PM 8.00");
  expect_row(rows[1], "Doe, Mary", "Please Verify", "Tue 1/2/24", "9:00 AM", "5:00 PM", 8.0);
  EXPECT_EQ(rows[1].note, "UNUSUALLY LONG SHIFT");
}

struct HeaderCase {
  const char* name;
  // Lines put before the single punch line, which has no day of its own and so shows the report
  // day that they yield.
  Lines headers;
  const char* day;
};

void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

class HeaderDate : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderDate, TheFirstOneDecides) {
  Parse parse;
  Lines lines = GetParam().headers;
  lines.push_back("Roe, Pat Server 4:30 PM 11:15 PM 6.75");
  const auto rows = parse.run(lines);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].day, GetParam().day);
  EXPECT_EQ(parse.fallback_calls, 0);
}

// A header without a date does not decide, so the search goes on to the next one. Two blanks
// before the date or inside the phrase, or a month of three digits, also count as no date. Of
// "1/5/20245" the first four digits of the year are read, which gives 1/5/2024.
INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderDate,
    ::testing::Values(
        HeaderCase{
            "TwoDates", {"Employee Punch Report for 1/6/2024", "Employee Punch Report for 1/5/2024"}, "Sat 01/06/24"},
        HeaderCase{"TextBeforeThePhrase",
                   {"Employee Punch Report for last week", "Store 12 Employee Punch Report for 1/5/2024"},
                   "Fri 01/05/24"},
        HeaderCase{"AnyCaseAndDigitsAfterTheYear", {"employee punch REPORT for 1/5/20245 and on"}, "Fri 01/05/24"},
        HeaderCase{"OnlyOneBlankAndAWholeMonth",
                   {"Employee Punch Report for  1/6/2024", "Employee  Punch Report for 1/6/2024",
                    "Employee Punch Report for 123/6/2024", "Employee Punch Report for 1/5/2024"},
                   "Fri 01/05/24"}),
    case_name<HeaderCase>);

// 13/45/2024 has the form of a date, so the header is taken and the conversion then fails. The
// punch line's own day does not save the parse, and nothing has been logged by then.
TEST(ReportParser, EndsAtAHeaderDateThatIsNoCalendarDate) {
  Parse parse;
  const std::string failure =
      parse.failure({"Employee Punch Report for 13/45/2024", "Roe, Pat Server Fri 1/5/24 4:30 PM 11:15 PM 6.75"});
  EXPECT_EQ(failure.rfind("ValueError: ", 0), 0u) << failure;
  EXPECT_TRUE(parse.log.empty());
}

struct FallbackCase {
  const char* name;
  std::vector<std::string> candidates;
  std::string outcome;  // the report day, or how the parse fails
};

void PrintTo(const FallbackCase& c, std::ostream* out) { *out << c.name; }

class FallbackDates : public ::testing::TestWithParam<FallbackCase> {};

// The whole log is compared in both branches: the source is asked once, after the message, and the
// closing count appears only when the parse succeeds.
TEST_P(FallbackDates, GiveTheDayOfTheFirstLongDate) {
  const FallbackCase& c = GetParam();
  Parse parse;
  parse.candidates = c.candidates;
  const Lines lines = {"Roe, Pat Server 4:30 PM 11:15 PM 6.75"};
  const std::string& outcome = c.outcome;
  // A slash tells a day such as "Fri 01/05/24" from a failure text. A new failure outcome must
  // therefore hold no slash, or it would be run as a success.
  if (outcome.find('/') != std::string::npos) {
    const auto rows = parse.run(lines);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].day, outcome);
    EXPECT_EQ(parse.log, (Lines{FALLBACK_LOG_LINE, "<fallback called>", "Parsed 1 employee punch rows."}));
  } else {
    const std::string failure = parse.failure(lines);
    // Only the start is compared, so "ValueError" stands for that failure with whatever detail
    // follows.
    EXPECT_EQ(failure.substr(0, outcome.size()), outcome);
    EXPECT_EQ(parse.log, (Lines{FALLBACK_LOG_LINE, "<fallback called>"}));
  }
}

// Candidates are tried in order and the first in long form decides. "1/5/24" is passed over for
// its short year, and " 1/5/2024" because blanks are not trimmed. 13/45/2024 has the long form, so
// it ends the parse though a real date follows.
INSTANTIATE_TEST_SUITE_P(
    Candidates, FallbackDates,
    ::testing::Values(FallbackCase{"FirstLongDate", {"", "1/5/24", "1/5/2024", "1/7/2024"}, "Fri 01/05/24"},
                      FallbackCase{"NoLongDate", {"01-05-2024", "1/5/24"}, NO_FALLBACK_DATE},
                      FallbackCase{"NoCandidate", {}, NO_FALLBACK_DATE},
                      FallbackCase{"BlanksAroundADate", {" 1/5/2024", "1/5/2024 ", "1/6/2024"}, "Sat 01/06/24"},
                      FallbackCase{"NoCalendarDate", {"13/45/2024", "1/5/2024"}, "ValueError"}),
    case_name<FallbackCase>);

TEST(ReportParser, PassesAFailureOfTheFallbackSourceThrough) {
  // Derives from nothing, so a handler for standard exceptions in the parser could not turn it
  // into another failure.
  struct SourceFailure {};
  const Lines lines = {"Roe, Pat Server 4:30 PM 11:15 PM 6.75"};
  // The fallback lambda has to name its return type: its body only throws, and the type would
  // otherwise be deduced as void.
  EXPECT_THROW(parse_punch_report_lines(
                   source_of(numbered_lines(lines)), [](const std::string&) {},
                   []() -> std::vector<std::string> { throw SourceFailure{}; }),
               SourceFailure);
}

// Without a header, one line with a day is enough to keep the fallback from being asked, and the
// line without a day then gives no row. With a header both lines give rows.
TEST(ReportParser, FallsBackOnlyWithoutDayFieldsAndHeader) {
  const std::string with_day = "Doe, Mary Cook Mon 1/1/24 9:00 AM 5:00 PM 8.00";
  const std::string without_day = "Roe, Pat Server 4:30 PM 11:15 PM 6.75";
  {
    Parse parse;
    const auto rows = parse.run({with_day, without_day});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].employee_name, "Doe, Mary");
    EXPECT_EQ(parse.fallback_calls, 0);
  }
  {
    Parse parse;
    const auto rows = parse.run({"Employee Punch Report for 1/5/2024", with_day, without_day});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].day, "Mon 1/1/24");
    EXPECT_EQ(rows[1].day, "Fri 01/05/24");
    EXPECT_EQ(parse.fallback_calls, 0);
  }
}

struct FailureCase {
  const char* name;
  Lines lines;
  std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

std::vector<FailureCase> failure_cases() {
  Lines many;
  for (int i = 1; i <= 45; ++i) many.push_back("line " + std::to_string(i));
  std::string first_forty;
  for (int i = 1; i <= 40; ++i) first_forty += (i == 1 ? "" : "\n") + many[static_cast<std::size_t>(i - 1)];
  // Has the form of a punch line behind its "Note:", so the report counts as holding one, yet the
  // walk skips it and the parse fails with NO_ROWS.
  const std::string note_only = "Note: Doe, Mary Cook Mon 1/1/24 9:00 AM 5:00 PM 8.00";
  // In NoPunchLine the missing blank after the comma of "Doe,Mary" keeps the line from being a
  // punch line.
  return {
      {"NoLines", {}, NOT_RESULTS_PAGE},
      {"SampleOfTheFirstForty", many, NOT_RESULTS_PAGE + first_forty},
      {"NoPunchLine",
       {"Employee Punch Report for 1/5/2024", "Doe,Mary Cook 9:00 AM 5:00 PM 8"},
       NOT_RESULTS_PAGE + "Employee Punch Report for 1/5/2024\nDoe,Mary Cook 9:00 AM 5:00 PM 8"},
      {"OnlyANote", {note_only}, NO_ROWS + note_only},
      {"HeadingsAndANote",
       {"Employee Punch Report for 1/5/2024", "Employee Job Shift Begin Shift End Hours extra",
        "Note: Roe, Pat Server 4:30 PM 11:15 PM 6.75"},
       NO_ROWS + "Employee Punch Report for 1/5/2024\nEmployee Job Shift Begin Shift End Hours extra\n"
                 "Note: Roe, Pat Server 4:30 PM 11:15 PM 6.75"},
  };
}

class ReportFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReportFailure, NamesTheReportsMessageAndSample) {
  Parse parse;
  EXPECT_EQ(parse.failure(GetParam().lines), GetParam().message);
  EXPECT_EQ(parse.fallback_calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportFailure, ::testing::ValuesIn(failure_cases()), case_name<FailureCase>);

struct LineKindCase {
  const char* line;
  ReportLineKind kind;
};

// The quotes keep the case of the empty line visible. These cases have no names, so their tests
// are numbered.
void PrintTo(const LineKindCase& c, std::ostream* out) { *out << '"' << c.line << '"'; }

class ReportLineKindOf : public ::testing::TestWithParam<LineKindCase> {};

TEST_P(ReportLineKindOf, TellsReportTextFromThePageAroundIt) {
  const LineKindCase& c = GetParam();
  EXPECT_EQ(report_line_kind(c.line), c.kind);
  EXPECT_EQ(is_report_line(c.line), c.kind != ReportLineKind::None);
  // The neighbours are plain page text, so the answer for the three lines hangs on the middle one
  // alone.
  EXPECT_EQ(shows_report_lines({"Session ends in 14:59", c.line, "Help"}), c.kind != ReportLineKind::None);
}

// The header needs its closing "for", and a total has to begin with "Employee Total"; the near
// misses at the end of the list are None.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReportLineKindOf,
    ::testing::Values(LineKindCase{"Employee Punch Report for 3/4/2024", ReportLineKind::Header},
                      LineKindCase{"Store 12 - EMPLOYEE PUNCH REPORT FOR 3/4/2024", ReportLineKind::Header},
                      LineKindCase{"Employee Job Day Shift Begin Shift End Hours", ReportLineKind::ColumnHeadings},
                      LineKindCase{"employee job shift begin shift end hours", ReportLineKind::ColumnHeadings},
                      LineKindCase{"Employee Total 16.00", ReportLineKind::EmployeeTotal},
                      LineKindCase{"EMPLOYEE TOTAL: 16.00", ReportLineKind::EmployeeTotal},
                      LineKindCase{"Doe, Jane Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00", ReportLineKind::PunchLine},
                      LineKindCase{"Doe, Jane Cook 9:00 AM 5:00 PM 8.00", ReportLineKind::PunchLine},
                      LineKindCase{"Session ends in 14:59", ReportLineKind::None},
                      LineKindCase{"", ReportLineKind::None},
                      LineKindCase{"Employee Punch Report", ReportLineKind::None},
                      LineKindCase{"Total for the store 120.00", ReportLineKind::None}));

TEST(ShowsReportLines, NotOnAPageOfOtherLinesAlone) {
  EXPECT_FALSE(shows_report_lines({}));
  EXPECT_FALSE(shows_report_lines({"Loading...", "Welcome, Jane"}));
}

}  // namespace
}  // namespace punchtally
