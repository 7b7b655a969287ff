// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Punch lines dated outside the range the report was run for: each is named
// by its line, the first and last day and a shift that runs past the last
// day are inside, and a report without dates of its own gives no finding.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/finding_text.h"
#include "report/range_check.h"
#include "report/report_lines.h"
#include "report/report_parser.h"

namespace punchtally {
namespace {

using Texts = std::vector<std::string>;

// The findings of the text read for the range; a report without dates of
// its own takes its day from the start date, as the converter gives it.
Texts outside_range_texts(std::string_view text, const std::string& start, const std::string& end,
                          const std::string& fallback_day = "3/4/2024") {
  PunchReportReader reader;
  for_each_report_line(text, [&reader](std::string_view line, std::size_t number) { reader.add_line(line, number); });
  PunchReportReader::Result parsed =
      std::move(reader).finish([](const std::string&) {}, [&] { return Texts{fallback_day}; });
  parsed.findings.outside_range = lines_outside_range(RowShifts(parsed.rows), parsed.line_numbers, start, end);
  return finding_texts(parsed.findings);
}

struct RangeCase {
  const char* name;
  std::string start;
  std::string end;
  std::string report;
  Texts expected;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

const std::string HEADINGS = "Employee Job Day Shift Begin Shift End Hours\n";

std::vector<RangeCase> range_cases() {
  return {
      {"FirstAndLastDayAreInside",
       "03-04-2024",
       "03-17-2024",
       HEADINGS + "Doe, Mary Cook Mon 3/4/24 6:00 AM 2:30 PM 8.50\nDoe, Mary Cook Sun 3/17/24 6:00 AM 2:30 PM 8.50\n",
       {}},
      {"AnOvernightShiftFromTheLastDayIsInside",
       "03-04-2024",
       "03-17-2024",
       HEADINGS + "Doe, Mary Cook Sun 03/17/24 10:00 PM 6:00 AM 8.00\n",
       {}},
      {"AShiftIntoTheFirstDayStartsBeforeIt",
       "03-04-2024",
       "03-17-2024",
       HEADINGS + "Doe, Mary Cook Sun 3/3/24 11:00 PM 7:00 AM 8.00\nDoe, Mary Cook Mon 3/4/24 6:00 AM 2:30 PM 8.50\n",
       {"line 2 is dated 03/03/24, outside 03-04-2024 to 03-17-2024"}},
      {"TheDaysAfterTheEnd",
       "3-4-2024",
       "03-17-2024",
       HEADINGS + "Doe, Mary Cook Mon 3/18/24 6:00 AM 2:30 PM 8.50\nEmployee Total 8.50\n" +
           "Roe, Al Host Thu 3/21/24 5:00 PM 9:00 PM 4.00\nEmployee Total 4.00\n",
       {"line 2 is dated 03/18/24, outside 3-4-2024 to 03-17-2024",
        "line 4 is dated 03/21/24, outside 3-4-2024 to 03-17-2024"}},
      {"AOneDayRange",
       "02-29-2024",
       "02-29-2024",
       HEADINGS + "Doe, Mary Cook Thu 2/29/24 6:00 AM 2:30 PM 8.50\nDoe, Mary Cook Fri 3/1/24 6:00 AM 2:30 PM 8.50\n" +
           "Doe, Mary Cook Wed 2/28/24 11:00 PM 2:30 AM 3.50\n",
       {"line 3 is dated 03/01/24, outside 02-29-2024 to 02-29-2024",
        "line 4 is dated 02/28/24, outside 02-29-2024 to 02-29-2024"}},
      {"TwoDigitYearsAcrossTheCentury",
       "12-27-1999",
       "01-09-2000",
       HEADINGS +
           "Doe, Mary Cook Fri 12/31/99 10:00 PM 6:00 AM 8.00\nDoe, Mary Cook Sat 1/1/00 6:00 PM 11:00 PM 5.00\n" +
           "Doe, Mary Cook Sun 12/26/99 6:00 AM 2:30 PM 8.50\nDoe, Mary Cook Mon 1/10/00 6:00 AM 2:30 PM 8.50\n",
       {"line 4 is dated 12/26/99, outside 12-27-1999 to 01-09-2000",
        "line 5 is dated 01/10/00, outside 12-27-1999 to 01-09-2000"}},
      // Lines without a day take the header's date: a report run for other
      // dates shows here, not only in its header.
      {"LinesWithoutADayTakeTheHeadersDate",
       "03-04-2024",
       "03-17-2024",
       "Employee Punch Report for 3/25/2024 - 3/31/2024\nEmployee Job Shift Begin Shift End Hours\n"
       "Doe, Mary Cook 6:00 AM 2:30 PM 8.50\n",
       {"line 3 is dated 03/25/24, outside 03-04-2024 to 03-17-2024"}},
      {"AReportWithoutDatesTakesTheStartDate",
       "03-04-2024",
       "03-10-2024",
       "Employee Job Shift Begin Shift End Hours\nDoe, Mary Cook 6:00 AM 2:30 PM 8.50\n",
       {}},
      // The summary names such a row itself, as a line it cannot read.
      {"ADayThatIsNoDateIsLeftToTheSummary",
       "03-04-2024",
       "03-10-2024",
       HEADINGS + "Doe, Mary Cook Fri 2/30/24 6:00 AM 2:30 PM 8.50\n",
       {}},
      {"NoRangeToCheck", "03-04-2024", "02-30-2024", HEADINGS + "Doe, Mary Cook Mon 1/1/24 6:00 AM 2:30 PM 8.50\n", {}},
  };
}

class RangeCheck : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeCheck, NamesEachLineDatedOutsideTheRange) {
  const RangeCase& c = GetParam();
  EXPECT_EQ(outside_range_texts(c.report, c.start, c.end), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RangeCheck, testing::ValuesIn(range_cases()),
                         [](const testing::TestParamInfo<RangeCase>& tested) {
                           return std::string(tested.param.name);
                         });

// The findings come in line order with the reconciliation's own.
TEST(RangeCheckFindings, ReadInLineOrderWithTheOtherFindings) {
  const std::string report = HEADINGS +
                             "Doe, Mary Cook Sun 3/3/24 6:00 AM 2:30 PM 8.50\n"
                             "Doe, Mary Cook Mon 3/4/24 6:00 am 2:30 pm 8.50\n"
                             "Employee Total 17.00\n"
                             "Roe, Al Host Mon 3/11/24 5:00 PM 9:00 PM 4.00\n"
                             "Employee Total 4.00\n";
  EXPECT_EQ(outside_range_texts(report, "03-04-2024", "03-10-2024"),
            (Texts{"line 2 is dated 03/03/24, outside 03-04-2024 to 03-10-2024",
                   "line 3 looks like a punch but was not read: Doe, Mary Cook Mon 3/4/24 6:00 am 2:30 pm 8.50",
                   "line 4: the Employee Total of Doe, Mary is 17.00 hours, but the rows read for it add up to 8.50 "
                   "hours",
                   "line 5 is dated 03/11/24, outside 03-04-2024 to 03-10-2024"}));
}

std::string two_digits(unsigned number) { return (number < 10 ? "0" : "") + std::to_string(number); }

// Reports of random ranges and random punch days around them, written with
// and without leading zeros, some shifts overnight; the expected findings are
// worked out from the calendar days the generator chose.
TEST(RangeCheckFindings, GeneratedReportsNameExactlyTheLinesOutsideTheirRange) {
  std::mt19937 random(20240304);
  constexpr const char* WEEKDAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  // 1998 to 2058: two-digit years read 00 to 68 as 2000 to 2068.
  const std::chrono::sys_days base = std::chrono::sys_days(std::chrono::year(1998) / 1 / 1);
  std::size_t outside_total = 0;
  std::size_t inside_total = 0;
  for (int report_index = 0; report_index < 300; ++report_index) {
    const std::chrono::sys_days first = base + std::chrono::days(random() % 22'000);
    const std::chrono::sys_days last = first + std::chrono::days(random() % 21);
    const auto typed = [](std::chrono::sys_days day) {
      const std::chrono::year_month_day date(day);
      return two_digits(static_cast<unsigned>(date.month())) + "-" + two_digits(static_cast<unsigned>(date.day())) +
             "-" + std::to_string(static_cast<int>(date.year()));
    };
    const std::string start = typed(first);
    const std::string end = typed(last);
    std::string report = HEADINGS;
    Texts expected;
    const std::size_t lines = 1 + random() % 30;
    for (std::size_t i = 0; i < lines; ++i) {
      const std::chrono::sys_days day = first + std::chrono::days(static_cast<int>(random() % 31) - 5);
      const std::chrono::year_month_day date(day);
      const unsigned month = static_cast<unsigned>(date.month());
      const unsigned dom = static_cast<unsigned>(date.day());
      const unsigned year = static_cast<unsigned>(static_cast<int>(date.year()) % 100);
      const bool padded = random() % 2 == 0;
      const std::string day_text = std::string(WEEKDAYS[std::chrono::weekday(day).c_encoding()]) + " " +
                                   (padded ? two_digits(month) : std::to_string(month)) + "/" +
                                   (padded ? two_digits(dom) : std::to_string(dom)) + "/" + two_digits(year);
      const bool overnight = random() % 3 == 0;
      report += "Worker, Pat Cook " + day_text + (overnight ? " 10:00 PM 6:00 AM 8.00\n" : " 6:00 AM 2:30 PM 8.50\n");
      if (day < first || day > last) {
        expected.push_back("line " + std::to_string(i + 2) + " is dated " + two_digits(month) + "/" + two_digits(dom) +
                           "/" + two_digits(year) + ", outside " + start + " to " + end);
      }
    }
    outside_total += expected.size();
    inside_total += lines - expected.size();
    ASSERT_EQ(outside_range_texts(report, start, end), expected) << "report " << report_index << "\n" << report;
  }
  // The generator reached both sides of the question.
  EXPECT_GT(outside_total, 100u);
  EXPECT_GT(inside_total, 1000u);
}

}  // namespace
}  // namespace punchtally
