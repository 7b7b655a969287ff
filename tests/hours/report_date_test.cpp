// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/report_date.h"

#include <gtest/gtest.h>

#include <string>

#include "error/value_error.h"

namespace punchtally {
namespace {

// Pins down how typed report dates are checked, compared and converted. Accepted and refused texts
// run as parameterized cases through validate_report_date, the refused ones with their full error
// message. The last two tests cover range_exceeds_a_week and date_input_value, which answer false
// and nullopt for a text that is no date instead of throwing.
struct AcceptedCase {
  const char* name;
  const char* text;
};

void PrintTo(const AcceptedCase& c, std::ostream* out) { *out << c.name; }

class AcceptedReportDate : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedReportDate, PassesAsTyped) { EXPECT_NO_THROW(validate_report_date(GetParam().text, "Start date")); }

INSTANTIATE_TEST_SUITE_P(
    CalendarDates, AcceptedReportDate,
    ::testing::Values(AcceptedCase{"LeadingZeros", "03-04-2024"}, AcceptedCase{"OneDigitMonthAndDay", "3-4-2024"},
                      AcceptedCase{"LastDayOfTheCentury", "12-31-1999"}, AcceptedCase{"LeapDay", "02-29-2024"},
                      AcceptedCase{"FirstYear", "1-31-0001"}),
    [](const ::testing::TestParamInfo<AcceptedCase>& tested) { return std::string(tested.param.name); });

// The member which is the label passed to the validator, and it opens the message; the refused
// text is quoted at the end as typed.
struct RefusedCase {
  const char* name;
  const char* text;
  const char* which;
  const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedReportDate : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedReportDate, NamesTheDateAndWhatIsWrong) {
  const RefusedCase& c = GetParam();
  try {
    validate_report_date(c.text, c.which);
    // Reached only when the validator accepts the text; without it such a case would pass
    // unnoticed.
    ADD_FAILURE() << "accepted " << c.text;
  } catch (const ValueError& e) {
    EXPECT_EQ(std::string(e.what()), c.message);
  }
}

// The cases show three kinds of refusal: a wrong form, a month outside 1 to 12, and a day or year
// the calendar does not have. The month is reported as a number, and a leading blank counts as a
// wrong form because nothing is trimmed.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedReportDate,
    ::testing::Values(
        RefusedCase{"Slashes", "03/04/2024", "Start date", "Start date must be MM-DD-YYYY: \"03/04/2024\""},
        RefusedCase{"Empty", "", "Start date", "Start date must be MM-DD-YYYY: \"\""},
        RefusedCase{"TwoDigitYear", "03-04-24", "End date", "End date must be MM-DD-YYYY: \"03-04-24\""},
        RefusedCase{"ThreeDigitMonth", "003-04-2024", "End date", "End date must be MM-DD-YYYY: \"003-04-2024\""},
        RefusedCase{"FiveDigitYear", "03-04-20245", "End date", "End date must be MM-DD-YYYY: \"03-04-20245\""},
        RefusedCase{"LeadingBlank", " 03-04-2024", "End date", "End date must be MM-DD-YYYY: \" 03-04-2024\""},
        RefusedCase{"Month13", "13-01-2024", "Start date", "Start date has no month 13: \"13-01-2024\""},
        RefusedCase{"Month0", "0-01-2024", "Start date", "Start date has no month 0: \"0-01-2024\""},
        RefusedCase{"February30", "02-30-2024", "End date", "End date is not a calendar date: \"02-30-2024\""},
        RefusedCase{"February29OfACommonYear", "02-29-2023", "End date",
                    "End date is not a calendar date: \"02-29-2023\""},
        RefusedCase{"Day0", "04-00-2024", "End date", "End date is not a calendar date: \"04-00-2024\""},
        RefusedCase{"Year0", "01-01-0000", "End date", "End date is not a calendar date: \"01-01-0000\""}),
    [](const ::testing::TestParamInfo<RefusedCase>& tested) { return std::string(tested.param.name); });

// Both end days count, so 4 to 10 March is seven days and allowed, while 4 to 11 March is eight.
TEST(ReportDate, TellsARangeOfMoreThanSevenDays) {
  EXPECT_FALSE(range_exceeds_a_week("03-04-2024", "03-10-2024"));  // seven days, both counted
  EXPECT_TRUE(range_exceeds_a_week("03-04-2024", "03-11-2024"));
  // From 25 February to 3 March is eight days in 2024, because of the 29th, and seven in 2023.
  EXPECT_TRUE(range_exceeds_a_week("2-25-2024", "3-3-2024"));  // over a leap day
  EXPECT_FALSE(range_exceeds_a_week("2-25-2023", "3-3-2023"));
  EXPECT_TRUE(range_exceeds_a_week("12-28-2023", "01-15-2024"));
  EXPECT_FALSE(range_exceeds_a_week("03-10-2024", "03-04-2024"));  // the end before the start
  EXPECT_FALSE(range_exceeds_a_week("03-04-2024", "13-11-2024"));  // no report date
  EXPECT_FALSE(range_exceeds_a_week("03-04-2024", "02-30-2024"));
  EXPECT_FALSE(range_exceeds_a_week("03/04/2024", "03-30-2024"));
}

// The result is year first, with the month and day padded to two digits and the year to four.
TEST(ReportDate, GivesADateInputItsIsoForm) {
  EXPECT_EQ(date_input_value("03-04-2024"), "2024-03-04");
  EXPECT_EQ(date_input_value("3-17-2024"), "2024-03-17");
  // Every one-digit number is padded, the largest too.
  EXPECT_EQ(date_input_value("9-9-2024"), "2024-09-09");
  EXPECT_EQ(date_input_value("10-10-2024"), "2024-10-10");
  EXPECT_EQ(date_input_value("12-31-1999"), "1999-12-31");
  EXPECT_EQ(date_input_value("1-5-0987"), "0987-01-05");
  EXPECT_EQ(date_input_value("02-29-2024"), "2024-02-29");
  EXPECT_EQ(date_input_value("02-29-2023"), std::nullopt);
  EXPECT_EQ(date_input_value("13-01-2024"), std::nullopt);
  EXPECT_EQ(date_input_value("03/04/2024"), std::nullopt);
  // A text already in ISO form is refused too, so converting twice gives nullopt.
  EXPECT_EQ(date_input_value("2024-03-04"), std::nullopt);
  EXPECT_EQ(date_input_value("03-04-2024 "), std::nullopt);
}

}  // namespace
}  // namespace punchtally
