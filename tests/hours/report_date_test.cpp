#include "hours/report_date.h"

#include <gtest/gtest.h>

#include <string>

#include "hours/value_error.h"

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

}  // namespace
}  // namespace punchtally
