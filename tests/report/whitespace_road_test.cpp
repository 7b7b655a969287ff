// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A report whose gaps hold any whitespace character that is no line break,
// as a browser's body text gives no-break spaces and the narrow no-break
// space before AM and PM, is read into rows that keep the characters as
// printed, and the rows are summed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hours/employee_hours.h"
#include "listed_characters.h"
#include "numbered_lines.h"
#include "report/report_lines.h"
#include "report/report_parser.h"
#include "report/report_source.h"
#include "support/counted_hours.h"

namespace punchtally {
namespace {

using testing::character_name;
using testing::listed_line_break;
using testing::listed_whitespace_characters;
using testing::utf8;

std::vector<char32_t> gap_characters() {
  std::vector<char32_t> gaps;
  for (const char32_t c : listed_whitespace_characters()) {
    if (!listed_line_break(c)) gaps.push_back(c);
  }
  return gaps;
}

class WhitespaceRoad : public ::testing::TestWithParam<char32_t> {};

TEST_P(WhitespaceRoad, EveryGapOfAReportLineReadsAndSums) {
  const std::string w = utf8(GetParam());
  const std::string text =
      "Employee Punch Report for 3/5/2024\n"
      "Doe," +
      w + "Mary" + w + "Line" + w + "Cook" + w + "Tue" + w + "3/5/24" + w + "5:45" + w + "PM" + w + "11:15" + w + "PM" +
      w +
      "5.50\n"
      "Roe, Pat Server 5:45" +
      w + "PM 11:15" + w +
      "PM 5.50\n"
      "Poe, Kim Host Tue" +
      w + w + "3/5/24 5:45 PM 11:15" + w + " PM 5.50\n";
  const std::vector<PunchRow> rows = parse_punch_report_lines(
                                         source_of(numbered_lines(split_report_lines(text))), [](const std::string&) {},
                                         [] { return std::vector<std::string>{}; })
                                         .rows;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].employee_name, "Doe," + w + "Mary");
  EXPECT_EQ(rows[0].crew_job, "Line" + w + "Cook");
  EXPECT_EQ(rows[0].day, "Tue" + w + "3/5/24");
  EXPECT_EQ(rows[0].shift_begin, "5:45" + w + "PM");
  EXPECT_EQ(rows[0].shift_end, "11:15" + w + "PM");
  EXPECT_EQ(rows[1].day, "Tue 03/05/24");
  EXPECT_EQ(rows[1].shift_begin, "5:45" + w + "PM");
  EXPECT_EQ(rows[2].day, "Tue" + w + w + "3/5/24");
  EXPECT_EQ(rows[2].shift_end, "11:15" + w + " PM");

  const EmployeeHoursSummary summary = test_support::counted_hours(rows);
  ASSERT_EQ(summary.size(), 3u);
  for (const auto& [name, hours] : summary) {
    EXPECT_EQ(hours.regular.to_string(), "5.50") << name;
    EXPECT_EQ(hours.total.to_string(), "5.50") << name;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGapCharacter, WhitespaceRoad, ::testing::ValuesIn(gap_characters()),
                         [](const auto& case_info) { return character_name(case_info.param); });

}  // namespace
}  // namespace punchtally
