// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// White space in day and clock texts, as browsers print them: every listed
// whitespace character in every place where the shift forms allow white
// space is read, through the shift reader and through the summary; in any
// other place it is refused.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "error/value_error.h"
#include "hours/employee_hours.h"
#include "hours/shift_times.h"
#include "listed_characters.h"
#include "support/counted_hours.h"

namespace punchtally {
namespace {

using testing::character_name;
using testing::listed_whitespace_characters;
using testing::utf8;

// Builds shift texts around whitespace characters and checks that they read, or fail, by where the
// character stands. Two builders loop over the listed characters and return rows of day, begin and
// end texts, which ValuesIn turns into test parameters. Readable rows all mean the same shift, so
// one pair of expected times serves them all, and each also passes through the hours summary.
// Refused rows need only raise a ValueError.
struct ShiftTexts {
  std::string name;
  std::string day;
  std::string begin;
  std::string end;
};

// Tuesday 5 March 2024, 5:45 PM to 11:15 PM, with the character in one gap.
std::vector<ShiftTexts> readable_cases() {
  std::vector<ShiftTexts> cases;
  for (const char32_t c : listed_whitespace_characters()) {
    const std::string w = utf8(c);
    const std::string run = w + w;
    const std::string n = character_name(c);
    cases.push_back({n + "AfterWeekday", "Tue" + w + "03/05/24", "5:45 PM", "11:15 PM"});
    // Together with the plain blank this makes a gap of three characters, so a mixed run must
    // count as one gap.
    cases.push_back({n + "RunAfterWeekday", "Tue " + run + "3/5/24", "5:45 PM", "11:15 PM"});
    // The day and clock are joined with a blank, so here the character comes before that blank; in
    // the next row it comes after it.
    cases.push_back({n + "EndOfDayText", "Tue 03/05/24" + w, "5:45 PM", "11:15 PM"});
    cases.push_back({n + "StartOfClockText", "Tue 03/05/24", w + "5:45 PM", w + "11:15 PM"});
    cases.push_back({n + "BeforeMeridiem", "Tue 03/05/24", "5:45" + w + "PM", "11:15" + w + "PM"});
    // The start has the character before the plain blank and the end has it after, so both orders
    // within a run are covered.
    cases.push_back({n + "RunBeforeMeridiem", "Tue 03/05/24", "5:45" + w + " PM", "11:15 " + w + "pm"});
  }
  return cases;
}

// Each row spoils one place only and keeps the other texts readable, so a refusal can be traced to
// that place.
std::vector<ShiftTexts> refused_cases() {
  std::vector<ShiftTexts> cases;
  for (const char32_t c : listed_whitespace_characters()) {
    const std::string w = utf8(c);
    const std::string n = character_name(c);
    cases.push_back({n + "BeforeWeekday", w + "Tue 03/05/24", "5:45 PM", "11:15 PM"});
    cases.push_back({n + "InsideWeekday", "T" + w + "ue 03/05/24", "5:45 PM", "11:15 PM"});
    // The two-digit day matters: a plain blank before a one-digit day, as in 3/ 7/24, is a
    // readable form.
    cases.push_back({n + "InsideDate", "Tue 03/" + w + "05/24", "5:45 PM", "11:15 PM"});
    cases.push_back({n + "InsideYear", "Tue 03/05/2" + w + "4", "5:45 PM", "11:15 PM"});
    cases.push_back({n + "InsideClock", "Tue 03/05/24", "5:" + w + "45 PM", "11:15 PM"});
    cases.push_back({n + "InsideMeridiem", "Tue 03/05/24", "5:45 P" + w + "M", "11:15 PM"});
    cases.push_back({n + "AfterMeridiem", "Tue 03/05/24", "5:45 PM", "11:15 PM" + w});
    // The gap is there but no AM or PM follows it, so white space at the end must not pass for a
    // complete clock.
    cases.push_back({n + "InsteadOfGapBeforeMeridiemMissing", "Tue 03/05/24", "5:45" + w, "11:15 PM"});
  }
  return cases;
}

// The name joins the character's name and the place, which keeps rows apart. GoogleTest accepts
// only letters, digits and underscores in it.
std::string case_name(const ::testing::TestParamInfo<ShiftTexts>& info) { return info.param.name; }

class ReadableShift : public ::testing::TestWithParam<ShiftTexts> {};

TEST_P(ReadableShift, GivesTheSameTimesAsPlainBlanks) {
  const ShiftTexts& c = GetParam();
  const auto [start, end] = parse_shift_datetimes(c.day, c.begin, c.end);
  const auto tuesday = std::chrono::local_days{std::chrono::year{2024} / 3 / 5};
  EXPECT_EQ(start, tuesday + std::chrono::hours{17} + std::chrono::minutes{45});
  EXPECT_EQ(end, tuesday + std::chrono::hours{23} + std::chrono::minutes{15});
}

TEST_P(ReadableShift, CountsInTheSummary) {
  const ShiftTexts& c = GetParam();
  PunchRow row;
  row.employee_name = "Doe, Mary";
  row.crew_job = "Cook";
  row.day = c.day;
  row.shift_begin = c.begin;
  row.shift_end = c.end;
  // Matches the clocked length: 5:45 PM to 11:15 PM is five and a half hours.
  row.hours = 5.5;
  const EmployeeHoursSummary summary = test_support::counted_hours({row});
  // Stops the test if the row was not counted, before the name is looked up below.
  ASSERT_EQ(summary.count("Doe, Mary"), 1u);
  EXPECT_EQ(summary.at("Doe, Mary").regular.to_string(), "5.50");
  EXPECT_EQ(summary.at("Doe, Mary").total.to_string(), "5.50");
}

INSTANTIATE_TEST_SUITE_P(EveryWhitespace, ReadableShift, ::testing::ValuesIn(readable_cases()), case_name);

class RefusedShift : public ::testing::TestWithParam<ShiftTexts> {};

// Only the type of the error is checked, since the rule that is broken differs from place to
// place.
TEST_P(RefusedShift, FailsWithAValueError) {
  const ShiftTexts& c = GetParam();
  EXPECT_THROW(parse_shift_datetimes(c.day, c.begin, c.end), ValueError);
}

INSTANTIATE_TEST_SUITE_P(EveryWhitespace, RefusedShift, ::testing::ValuesIn(refused_cases()), case_name);

}  // namespace
}  // namespace punchtally
