#include "hours/report_date.h"

#include <gtest/gtest.h>

#include <string>

#include "error/value_error.h"

namespace punchtally {
namespace {

TEST(ReportDate, AcceptsCalendarDatesAsTyped) {
  for (const char* text : {"03-04-2024", "3-4-2024", "12-31-1999", "02-29-2024", "1-31-0001"}) {
    EXPECT_NO_THROW(validate_report_date(text, "Start date")) << text;
  }
}

TEST(ReportDate, NamesTheDateAndWhatIsWrong) {
  struct Case {
    const char* text;
    const char* which;
    const char* message;
  };
  const Case cases[] = {
      {"03/04/2024", "Start date", "Start date must be MM-DD-YYYY: \"03/04/2024\""},
      {"", "Start date", "Start date must be MM-DD-YYYY: \"\""},
      {"03-04-24", "End date", "End date must be MM-DD-YYYY: \"03-04-24\""},
      {"003-04-2024", "End date", "End date must be MM-DD-YYYY: \"003-04-2024\""},
      {"03-04-20245", "End date", "End date must be MM-DD-YYYY: \"03-04-20245\""},
      {" 03-04-2024", "End date", "End date must be MM-DD-YYYY: \" 03-04-2024\""},
      {"13-01-2024", "Start date", "Start date has no month 13: \"13-01-2024\""},
      {"0-01-2024", "Start date", "Start date has no month 0: \"0-01-2024\""},
      {"02-30-2024", "End date", "End date is not a calendar date: \"02-30-2024\""},
      {"02-29-2023", "End date", "End date is not a calendar date: \"02-29-2023\""},
      {"04-00-2024", "End date", "End date is not a calendar date: \"04-00-2024\""},
      {"01-01-0000", "End date", "End date is not a calendar date: \"01-01-0000\""},
  };
  for (const Case& c : cases) {
    try {
      validate_report_date(c.text, c.which);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const ValueError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(ReportDate, TellsARangeOfMoreThanSevenDays) {
  EXPECT_FALSE(range_exceeds_a_week("03-04-2024", "03-10-2024"));  // seven days, both counted
  EXPECT_TRUE(range_exceeds_a_week("03-04-2024", "03-11-2024"));
  EXPECT_TRUE(range_exceeds_a_week("2-25-2024", "3-3-2024"));  // over a leap day
  EXPECT_FALSE(range_exceeds_a_week("2-25-2023", "3-3-2023"));
  EXPECT_TRUE(range_exceeds_a_week("12-28-2023", "01-15-2024"));
  EXPECT_FALSE(range_exceeds_a_week("03-10-2024", "03-04-2024"));  // the end before the start
  EXPECT_FALSE(range_exceeds_a_week("03-04-2024", "13-11-2024"));  // no report date
  EXPECT_FALSE(range_exceeds_a_week("03-04-2024", "02-30-2024"));
  EXPECT_FALSE(range_exceeds_a_week("03/04/2024", "03-30-2024"));
}

}  // namespace
}  // namespace punchtally
