// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/date_forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace punchtally {
namespace {

using namespace std::chrono;

// Checks the texts written for dates and moments against fixed examples. Each case in the table
// pairs a moment with a function and the text expected, and one parameterised test calls the
// function and compares. Small wrappers bring the date-only functions and the appending one into
// the same shape, from a DateTime to a string. Two tests outside the table cover the weekday with
// a clock time and the appending to a string that already has content.
struct FormCase {
  const char* name;
  // Holds the wrappers below as well as stamp_text and moment_text, which go into the table
  // without one.
  std::function<std::string(DateTime)> form;
  // A case that gives only a day means its midnight, since local_days converts to a moment at
  // 00:00:00.
  DateTime moment;
  const char* text;
};

// Shows a case by its name in the output, as GoogleTest has no readable form for the std::function
// inside.
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class DateForm : public ::testing::TestWithParam<FormCase> {};

// The function returns a std::string, so this compares the characters and not the pointer held in
// text.
TEST_P(DateForm, PrintsTheMomentInItsForm) { EXPECT_EQ(GetParam().form(GetParam().moment), GetParam().text); }

// floor<days> drops the time of day and always rounds towards the past, so a moment before 1970
// keeps its own date too. The conversion has to be written out, because chrono does not turn a
// finer time point into whole days implicitly.
std::string report_date(DateTime moment) { return report_date_text(floor<days>(moment)); }
std::string date_input(DateTime moment) { return date_input_text(floor<days>(moment)); }
std::string long_date(DateTime moment) { return long_date_text(floor<days>(moment)); }
std::string short_date(DateTime moment) { return short_date_text(floor<days>(moment)); }
// Inside this namespace the name hides std::chrono::day, which the using directive makes visible
// only further out. In the table below, day therefore means this function.
std::string day(DateTime moment) { return day_text(floor<days>(moment)); }
// As the audit's CSV writes a moment.
std::string date_time_text(DateTime moment) {
  // Starts empty, so the result is the appended part alone.
  std::string text;
  append_date_time_text(text, moment);
  return text;
}

// One- and two-digit fields on either side of each padding, every weekday
// name once, and years that keep or lose their leading zeros.
INSTANTIATE_TEST_SUITE_P(
    Forms, DateForm,
    ::testing::Values(
        FormCase{"ReportDatePadsMonthAndDay", report_date, local_days{2024y / March / 4}, "03-04-2024"},
        FormCase{"ReportDateOfTwoDigitFields", report_date, local_days{2024y / December / 31}, "12-31-2024"},
        FormCase{"ReportDatePadsTheYear", report_date, local_days{987y / January / 5}, "01-05-0987"},
        FormCase{"DateInputYearFirst", date_input, local_days{2024y / March / 17}, "2024-03-17"},
        FormCase{"DateInputPadsTheYear", date_input, local_days{987y / January / 5}, "0987-01-05"},
        FormCase{"LongDateWithoutLeadingZeros", long_date, local_days{2024y / March / 4}, "3/4/2024"},
        FormCase{"LongDateOfTwoDigitFields", long_date, local_days{2024y / November / 10}, "11/10/2024"},
        FormCase{"LongDatePadsTheYear", long_date, local_days{24y / March / 4}, "3/4/0024"},
        FormCase{"ShortDateKeepsTheCentury", short_date, local_days{2024y / March / 21}, "03/21/24"},
        FormCase{"ShortDateOfTheYear2000", short_date, local_days{2000y / October / 1}, "10/01/00"},
        FormCase{"ShortDateOfTheLastCentury", short_date, local_days{1999y / December / 31}, "12/31/99"},
        FormCase{"DayTextMonday", day, local_days{2024y / March / 4}, "Mon 03/04/24"},
        FormCase{"DayTextTuesday", day, local_days{2024y / March / 5}, "Tue 03/05/24"},
        FormCase{"DayTextWednesday", day, local_days{2024y / March / 6}, "Wed 03/06/24"},
        FormCase{"DayTextThursday", day, local_days{2024y / March / 7}, "Thu 03/07/24"},
        FormCase{"DayTextFriday", day, local_days{2024y / March / 8}, "Fri 03/08/24"},
        FormCase{"DayTextSaturday", day, local_days{2024y / March / 9}, "Sat 03/09/24"},
        FormCase{"DayTextSunday", day, local_days{2024y / March / 10}, "Sun 03/10/24"},
        FormCase{"DayTextOfTheLastCentury", day, local_days{1999y / December / 31}, "Fri 12/31/99"},
        FormCase{"DayTextOfTheLastTwoDigitYear", day, local_days{2068y / March / 8}, "Thu 03/08/68"},
        FormCase{"StampOnTheTwentyFourHourClock", stamp_text, local_days{2024y / March / 12} + 14h + 5min + 9s,
                 "03-12-2024 14:05:09"},
        FormCase{"StampPadsEveryField", stamp_text, local_days{2024y / April / 1} + 9h + 5min + 3s,
                 "04-01-2024 09:05:03"},
        FormCase{"StampAtMidnight", stamp_text, local_days{2024y / April / 1}, "04-01-2024 00:00:00"},
        FormCase{"MomentWithoutSeconds", moment_text, local_days{2024y / March / 8} + 16h, "Fri 03/08 16:00"},
        FormCase{"MomentWithSeconds", moment_text, local_days{2024y / March / 10} + 7h + 5min + 9s,
                 "Sun 03/10 07:05:09"},
        FormCase{"DateTimeWithoutSeconds", date_time_text, local_days{2024y / March / 8} + 16h, "2024-03-08 16:00"},
        FormCase{"DateTimeWithSeconds", date_time_text, local_days{2024y / March / 8} + 23h + 59min + 1s,
                 "2024-03-08 23:59:01"}),
    [](const ::testing::TestParamInfo<FormCase>& case_info) { return std::string(case_info.param.name); });

TEST(DateForm, NamesAWeekdayAndAWholeHourOnTheTwelveHourClock) {
  EXPECT_EQ(weekday_clock_text(Friday, 16h), "Friday 4:00 PM");
  EXPECT_EQ(weekday_clock_text(Monday, 7h), "Monday 7:00 AM");
  // Midnight and noon are the irregular hours of the twelve-hour clock: 0 is written as 12 AM and
  // 12 as 12 PM. The regular rule returns at 13, which becomes 1 PM.
  EXPECT_EQ(weekday_clock_text(Sunday, 0h), "Sunday 12:00 AM");
  EXPECT_EQ(weekday_clock_text(Saturday, 12h), "Saturday 12:00 PM");
  EXPECT_EQ(weekday_clock_text(Wednesday, 23h), "Wednesday 11:00 PM");
  EXPECT_EQ(weekday_clock_text(Tuesday, 11h), "Tuesday 11:00 AM");
  EXPECT_EQ(weekday_clock_text(Thursday, 13h), "Thursday 1:00 PM");
}

TEST(DateForm, AppendsTheDateTimeToWhatStands) {
  // The blank at the end belongs to the text already there; the function adds no separator of its
  // own.
  std::string out = "start ";
  // A moment without seconds, so the text ends with the minutes, and the hour 9 is padded to 09.
  append_date_time_text(out, local_days{2024y / March / 8} + 9h + 30min);
  EXPECT_EQ(out, "start 2024-03-08 09:30");
}

}  // namespace
}  // namespace punchtally
