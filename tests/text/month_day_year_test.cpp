// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/month_day_year.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace punchtally {
namespace {

// Checks the month/day/year reader, the calendar check and the weekday prefix check. Each form
// below sets the separators, then for month, day and year the fewest and most digits and the
// lowest and highest value, then whether a blank may stand before the day and whether digits may
// follow the year. The parameterized test runs a text through one form and compares either the
// date and the length read or the part that failed. The other two tests need no forms: they
// compare against std::chrono and against the C library's weekday names.
constexpr MonthDayYearForm SLASH_FOUR_DIGIT_YEAR{"/", {1, 2, 1, 12}, {1, 2, 1, 31}, {4, 4, 0, 9999}, true, false};
// Each separator place takes either character on its own, so "1-5/24" reads. Values up to 99 pass
// for month and day, because this form limits digits and leaves the calendar to others.
constexpr MonthDayYearForm ANY_SEPARATOR_SHORT_YEAR{"/-", {1, 2, 0, 99}, {1, 2, 0, 99}, {2, 4, 0, 9999}};
// The year is exactly four digits, and whatever digits follow stay unread: "1/5/202412" gives the
// year 2024 and a length of 8.
constexpr MonthDayYearForm YEAR_RUNS_ON{"/", {1, 2, 0, 99}, {1, 2, 0, 99}, {4, 4, 0, 9999}, false, true};

struct Reading {
  std::string name;
  // Points at one of the constants above, which live as long as the program, so the stored cases
  // never outlast their form.
  const MonthDayYearForm* form;
  std::string text;
  bool read;
  // The fourth number is the count of characters read, not the text's length: "03/07/2024 rest"
  // gives 10.
  MonthDayYear date;          // when read
  MonthDayYearPart failed{};  // when not
};

class ReadMonthDayYear : public ::testing::TestWithParam<Reading> {};

TEST_P(ReadMonthDayYear, ReadsTheFormOrNamesThePartThatDoesNotFit) {
  const Reading& c = GetParam();
  const MonthDayYearReading reading = read_month_day_year(c.text, *c.form);
  // This must be an ASSERT: it leaves the test on a mismatch, so the date is not dereferenced
  // below when there is none.
  ASSERT_EQ(reading.date.has_value(), c.read);
  if (c.read) {
    EXPECT_EQ(reading.date->month, c.date.month);
    EXPECT_EQ(reading.date->day, c.date.day);
    EXPECT_EQ(reading.date->year, c.date.year);
    EXPECT_EQ(reading.date->length, c.date.length);
  } else {
    EXPECT_EQ(reading.failed_part, c.failed);
  }
}

using P = MonthDayYearPart;

// The expected part is the first one that does not fit, reading from the left. A blank stands in
// for the day's first digit, so "3/ 7/2024" reads with length 9 while "3/ 17/2024" fails at the
// day. Text that simply ends, as "3/7" does, fails at the separator it lacks.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadMonthDayYear,
    ::testing::Values(Reading{"OneDigits", &SLASH_FOUR_DIGIT_YEAR, "3/7/2024", true, {3, 7, 2024, 8}},
                      Reading{"TwoDigits", &SLASH_FOUR_DIGIT_YEAR, "03/07/2024 rest", true, {3, 7, 2024, 10}},
                      Reading{"BlankBeforeDay", &SLASH_FOUR_DIGIT_YEAR, "3/ 7/2024", true, {3, 7, 2024, 9}},
                      Reading{"BlankBeforeTwoDigitDay", &SLASH_FOUR_DIGIT_YEAR, "3/ 17/2024", false, {}, P::Day},
                      Reading{"MonthThirteen", &SLASH_FOUR_DIGIT_YEAR, "13/7/2024", false, {}, P::Month},
                      Reading{"MonthZero", &SLASH_FOUR_DIGIT_YEAR, "0/7/2024", false, {}, P::Month},
                      Reading{"ThreeDigitMonth", &SLASH_FOUR_DIGIT_YEAR, "003/7/2024", false, {}, P::Month},
                      Reading{
                          "HyphenAfterMonth", &SLASH_FOUR_DIGIT_YEAR, "3-7/2024", false, {}, P::SeparatorAfterMonth},
                      Reading{"DayThirtyTwo", &SLASH_FOUR_DIGIT_YEAR, "3/32/2024", false, {}, P::Day},
                      Reading{"NothingAfterDay", &SLASH_FOUR_DIGIT_YEAR, "3/7", false, {}, P::SeparatorAfterDay},
                      Reading{"TwoDigitYear", &SLASH_FOUR_DIGIT_YEAR, "3/7/24", false, {}, P::Year},
                      Reading{"FiveDigitYear", &SLASH_FOUR_DIGIT_YEAR, "3/7/20245", false, {}, P::Year},
                      Reading{"MixedSeparators", &ANY_SEPARATOR_SHORT_YEAR, "1-5/24", true, {1, 5, 24, 6}},
                      Reading{"ThreeDigitYear", &ANY_SEPARATOR_SHORT_YEAR, "01-05-202", true, {1, 5, 202, 9}},
                      Reading{"MonthNinetyNine", &ANY_SEPARATOR_SHORT_YEAR, "99/99/99", true, {99, 99, 99, 8}},
                      Reading{"OneDigitYear", &ANY_SEPARATOR_SHORT_YEAR, "1/5/2", false, {}, P::Year},
                      Reading{"BlankBeforeDayNotAllowed", &ANY_SEPARATOR_SHORT_YEAR, "1/ 5/24", false, {}, P::Day},
                      Reading{"YearRunsOn", &YEAR_RUNS_ON, "1/5/202412", true, {1, 5, 2024, 8}},
                      Reading{"ShortYearDoesNotRunOn", &YEAR_RUNS_ON, "1/5/202", false, {}, P::Year}),
    [](const auto& case_info) { return case_info.param.name; });

// Four hundred years are one full Gregorian cycle, so both century rules occur: 2000 is a leap
// year; 1900, 2100 and 2200 are not. Months 0 and 13 and days 0 and 32 step just outside the valid
// ranges.
TEST(CalendarDate, AgreesWithTheCalendarOverFourHundredYears) {
  for (int year = 1900; year < 2300; ++year) {
    for (unsigned month = 0; month <= 13; ++month) {
      for (unsigned day = 0; day <= 32; ++day) {
        // The month is tested first because the last day of a month that does not exist is
        // unspecified in std::chrono; the short circuit keeps it from being asked.
        const bool expected = month >= 1 && month <= 12 && day >= 1 &&
                              day <= static_cast<unsigned>(std::chrono::year_month_day_last{
                                         std::chrono::year{year} / std::chrono::month{month} / std::chrono::last}
                                                               .day());
        ASSERT_EQ(is_calendar_date(year, month, day), expected) << year << "-" << month << "-" << day;
      }
    }
  }
  EXPECT_FALSE(is_calendar_date(0, 1, 1));
  // 259 is 256 + 3, so a month narrowed to one byte before the check would pass as March.
  EXPECT_FALSE(is_calendar_date(2024, 259, 1));
}

// Every three-letter text over the letters of the names, in every case, is
// judged against the names as the C library writes them.
TEST(WeekdayAbbreviation, StartsATextInExactOrAnyCase) {
  std::vector<std::string> names;
  for (int day = 0; day < 7; ++day) {
    std::tm moment{};
    // The %a format needs only tm_wday, so the other fields can stay zero.
    moment.tm_wday = day;
    char name[8];
    std::strftime(name, sizeof name, "%a", &moment);
    names.emplace_back(name);
  }
  const std::string letters = "MTWFSonuehdaitrMONTUEWDHFRISATSUN";
  for (const char a : letters) {
    for (const char b : letters) {
      for (const char c : letters) {
        const std::string text{a, b, c};
        const bool exact = std::find(names.begin(), names.end(), text) != names.end();
        // Both sides are lowered, so "MON" matches "Mon" here while the exact comparison above
        // refuses it.
        const bool any = std::any_of(names.begin(), names.end(),
                                     [&](const std::string& name) { return lower_ascii(name) == lower_ascii(text); });
        // The exact check gets a text that goes on after the name and the other check gets the
        // bare name, so both a longer text and one that ends with the name are covered.
        EXPECT_EQ(starts_with_weekday_abbreviation(text + " 3/4/24", LetterCase::Exact), exact) << text;
        EXPECT_EQ(starts_with_weekday_abbreviation(text, LetterCase::Any), any) << text;
      }
    }
  }
  EXPECT_FALSE(starts_with_weekday_abbreviation("Mo", LetterCase::Any));
  EXPECT_FALSE(starts_with_weekday_abbreviation("", LetterCase::Exact));
}

}  // namespace
}  // namespace punchtally
