// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "error/value_error.h"
#include "hours/case_name.h"
#include "hours/civil_time.h"
#include "hours/date_time.h"
#include "hours/shift_times.h"

namespace punchtally {
namespace {

// Checks the readers of day and clock texts from both sides: tables of texts that must read, with
// the values expected, and tables of texts that must be refused with a ValueError. Each table
// feeds a parameterised fixture, whose TEST_P bodies run once per row. Shift texts go through
// parse_shift_datetimes and also through a ShiftTimeReader that is asked twice for the same texts,
// so both routes must agree on times and on messages. The fixtures hold no state, so a row does
// not depend on the rows before it.
struct DayTextCase {
  const char* date_text;
  const char* day_text;
};

class FmtMmddyy : public ::testing::TestWithParam<DayTextCase> {};

TEST_P(FmtMmddyy, WritesTheDayText) { EXPECT_EQ(fmt_mmddyy(GetParam().date_text), GetParam().day_text); }

// One-digit, zero-padded and blank-padded days give the same text, and the weekday is worked out
// from the date: 3/7/2024 gives Thu 03/07/24. The century is dropped, so 10/10/2068 ends in 68.
INSTANTIATE_TEST_SUITE_P(
    Dates, FmtMmddyy,
    ::testing::Values(DayTextCase{"3/7/2024", "Thu 03/07/24"}, DayTextCase{"03/07/2024", "Thu 03/07/24"},
                      DayTextCase{"3/ 7/2024", "Thu 03/07/24"}, DayTextCase{"12/31/1999", "Fri 12/31/99"},
                      DayTextCase{"2/29/2024", "Thu 02/29/24"}, DayTextCase{"1/1/2000", "Sat 01/01/00"},
                      DayTextCase{"10/10/2068", "Wed 10/10/68"}),
    [](const ::testing::TestParamInfo<DayTextCase>& tested) { return case_name(tested.param.date_text); });

class FmtMmddyyRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(FmtMmddyyRefuses, WithAMessageQuotingTheText) {
  const std::string text = GetParam();
  try {
    fmt_mmddyy(text);
    FAIL() << "accepted \"" << text << "\"";
  } catch (const ValueError& e) {
    // The quotes are part of what is searched for, so the empty text still asks for something: two
    // quotes side by side.
    EXPECT_NE(std::string(e.what()).find("\"" + text + "\""), std::string::npos) << e.what();
  }
}

// A blank may stand for the missing digit of a one-digit day, so 3/ 7/2024 is read above while 3/
// 07/2024 is refused here. 2/29/2023 has its parts in range but fails because 2023 is no leap
// year.
INSTANTIATE_TEST_SUITE_P(Texts, FmtMmddyyRefuses,
                         ::testing::Values("3/7/24", "3/7/2024 ", " 3/7/2024", "2/30/2024", "2/29/2023", "13/1/2024",
                                           "0/1/2024", "3/0/2024", "3/32/2024", "3/07/20245", "3-7-2024", "3/ 07/2024",
                                           "1/1/0000", ""),
                         [](const ::testing::TestParamInfo<const char*>& tested) { return case_name(tested.param); });

DateTime at(int y, unsigned mo, unsigned d, int h, int mi = 0) { return civil_time(y, mo, d, h, mi); }

struct ShiftCase {
  const char* day;
  const char* begin;
  const char* end;
  DateTime start_dt;
  DateTime end_dt;
};

class ParseShift : public ::testing::TestWithParam<ShiftCase> {};

// An end that does not come after the start belongs to the next day, so equal clocks give a full
// 24 hours: 9:00 PM to 9:00 PM runs from 7 to 8 March.
TEST_P(ParseShift, ReadsStartAndEnd) {
  const ShiftCase& c = GetParam();
  const auto [start, end] = parse_shift_datetimes(c.day, c.begin, c.end);
  EXPECT_EQ(start, c.start_dt);
  EXPECT_EQ(end, c.end_dt);
}

// The reader of many rows reads a text the first time and remembers it after:
// both readings are the shift's.
TEST_P(ParseShift, ReadsTheSameWhenTheTextsComeAgain) {
  const ShiftCase& c = GetParam();
  // One reader serves both passes. Built inside the loop, it would have nothing to remember and
  // the second pass would only repeat the first.
  ShiftTimeReader reader;
  for (int reading = 0; reading < 2; ++reading) {
    const auto [start, end] = reader.read(c.day, c.begin, c.end);
    EXPECT_EQ(start, c.start_dt) << "reading " << reading;
    EXPECT_EQ(end, c.end_dt) << "reading " << reading;
  }
}

// The weekday is not compared with the date: 03/07/24 is a Thursday, yet "Mon 03/07/24" reads.
// Two-digit years turn at 69, so 68 means 2068 and 69 means 1969. 12:00 AM is hour 0 and 12:00 PM
// is hour 12. In the last row the end text brings its own date, 3/8/24, which already lies after
// the start, so no day is added.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseShift,
    ::testing::Values(ShiftCase{"Thu 03/07/24", "9:00 PM", "9:00 PM", at(2024, 3, 7, 21), at(2024, 3, 8, 21)},
                      ShiftCase{"thu  3/7/24", "09:05 pm", "1:30 am", at(2024, 3, 7, 21, 5), at(2024, 3, 8, 1, 30)},
                      ShiftCase{"Mon 03/07/24", "12:00 AM", "12:00 PM", at(2024, 3, 7, 0), at(2024, 3, 7, 12)},
                      ShiftCase{"Fri 3/8/68", "11:59 PM", "12:00 AM", at(2068, 3, 8, 23, 59), at(2068, 3, 9, 0)},
                      ShiftCase{"Fri 3/8/69", "11:59 PM", "12:00 AM", at(1969, 3, 8, 23, 59), at(1969, 3, 9, 0)},
                      ShiftCase{"SAT 3/9/24", "9:5 aM", "10:00 Pm", at(2024, 3, 9, 9, 5), at(2024, 3, 9, 22)},
                      ShiftCase{"Thu\t3/7/24\t", " 9:00\tPM", "\n10:00  PM", at(2024, 3, 7, 21), at(2024, 3, 7, 22)},
                      ShiftCase{"Thu 3/ 7/24", "12:30 PM", "12:29 PM", at(2024, 3, 7, 12, 30), at(2024, 3, 8, 12, 29)},
                      ShiftCase{"Thu 02/29/24", "1:00 AM", "2:00 AM", at(2024, 2, 29, 1), at(2024, 2, 29, 2)},
                      ShiftCase{"Fri 12/31/99", "11:00 PM", "1:00 AM", at(1999, 12, 31, 23), at(2000, 1, 1, 1)},
                      // The texts are read as joined with one blank, wherever the pieces fall.
                      ShiftCase{"Thu 03/07/24 9:00", "PM", "PM", at(2024, 3, 7, 21), at(2024, 3, 8, 21)},
                      ShiftCase{"Thu", "3/7/24 9:00 PM", "3/8/24 1:00 AM", at(2024, 3, 7, 21), at(2024, 3, 8, 1)}),
    [](const ::testing::TestParamInfo<ShiftCase>& tested) {
      return case_name(std::string(tested.param.day) + "|" + tested.param.begin + "|" + tested.param.end);
    });

TEST(ParseShift, ClockedLengthIsExactSeconds) {
  const auto [start, end] = parse_shift_datetimes("thu  3/7/24", "09:05 pm", "1:30 am");
  // 21:05 to 1:30 the next day is 4 hours 25 minutes, or 15900 seconds. The bare count is
  // compared, so the difference must tick in seconds.
  EXPECT_EQ((end - start).count(), 4 * 3600 + 25 * 60);
  EXPECT_DOUBLE_EQ(static_cast<double>((end - start).count()) / 3600.0, 4.0 + 25.0 / 60.0);
}

struct BadShiftCase {
  const char* day;
  const char* clock;
  const char* problem;  // part of the message that names the problem
};

class ParseShiftRefuses : public ::testing::TestWithParam<BadShiftCase> {};

TEST_P(ParseShiftRefuses, WithAMessageNamingTheProblemAndQuotingTheText) {
  const BadShiftCase& c = GetParam();
  const std::string joined = std::string(c.day) + " " + c.clock;
  // The clock under test stands first as the start and then as the end, with a good 9:00 AM in the
  // other place. A bad day spoils both texts in either pass.
  for (const bool as_start : {true, false}) {
    try {
      if (as_start) {
        parse_shift_datetimes(c.day, c.clock, "9:00 AM");
      } else {
        parse_shift_datetimes(c.day, "9:00 AM", c.clock);
      }
      FAIL() << "accepted \"" << joined << "\"";
    } catch (const ValueError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
      EXPECT_NE(message.find("\"" + std::string(c.day) + "\""), std::string::npos) << message;
      // The joined text is required only for the start. With a bad day such as "Thu 13/07/24", the
      // second pass has a start text ending in 9:00 AM that is bad too, and the message may quote
      // that one instead.
      if (as_start) {
        EXPECT_NE(message.find("\"" + joined + "\""), std::string::npos) << message;
      }
    }
  }
}

// A text that does not read fails every time, with the same message.
TEST_P(ParseShiftRefuses, AlsoWhenTheTextsComeAgain) {
  const BadShiftCase& c = GetParam();
  std::string expected;
  // The message of the plain function is taken first and serves as the measure for both readings
  // of the reader below.
  try {
    parse_shift_datetimes(c.day, c.clock, "9:00 AM");
    FAIL() << "accepted \"" << c.day << " " << c.clock << "\"";
  } catch (const ValueError& e) {
    expected = e.what();
  }
  ShiftTimeReader reader;
  for (int reading = 0; reading < 2; ++reading) {
    try {
      reader.read(c.day, c.clock, "9:00 AM");
      // Unlike FAIL(), this does not leave the test, so the second reading is still tried.
      ADD_FAILURE() << "reading " << reading << " accepted it";
    } catch (const ValueError& e) {
      EXPECT_EQ(e.what(), expected) << "reading " << reading;
    }
  }
}

// The problem word pins down which rule refused the text. 02/30/24 passes the month and day ranges
// and fails only as a date that does not exist, while 3/32/24 already fails as a day of month. The
// empty day gives a joined text that starts with a blank, so the weekday is what is missing.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseShiftRefuses,
    ::testing::Values(
        BadShiftCase{"Thu 03/07/24", "13:00 PM", "hour"}, BadShiftCase{"Thu 03/07/24", "0:30 AM", "hour"},
        BadShiftCase{"Thu 03/07/24", "00:30 AM", "hour"}, BadShiftCase{"Thu 03/07/24", "9:00", "AM or PM"},
        BadShiftCase{"Thu 03/07/24", "9:00 PM ", "nothing may follow"},
        BadShiftCase{"Thu 03/07/24", "9:00 PMx", "nothing may follow"},
        BadShiftCase{"Thu 03/07/24", "9:60 PM", "minutes"}, BadShiftCase{"Thu 03/07/24", "9:00PM", "white space"},
        BadShiftCase{"Thu 03/07/24", "9:00 P.M.", "AM or PM"}, BadShiftCase{"Thu 03/07/24", "9.00 PM", "\":\""},
        BadShiftCase{"Thu 03/07/2024", "9:00 PM", "year"}, BadShiftCase{"Thursday 03/07/24", "9:00 PM", "white space"},
        BadShiftCase{" Thu 03/07/24", "9:00 PM", "weekday"}, BadShiftCase{"Thx 03/07/24", "9:00 PM", "weekday"},
        BadShiftCase{"Thu03/07/24", "9:00 PM", "white space"}, BadShiftCase{"Thu 13/07/24", "9:00 PM", "month"},
        BadShiftCase{"Thu 0/07/24", "9:00 PM", "month"}, BadShiftCase{"Thu 3/32/24", "9:00 PM", "day of month"},
        BadShiftCase{"Thu 3/0/24", "9:00 PM", "day of month"}, BadShiftCase{"Thu 3/ 07/24", "9:00 PM", "day of month"},
        BadShiftCase{"Thu 3/7/4", "9:00 PM", "year"}, BadShiftCase{"Thu 02/30/24", "9:00 PM", "does not exist"},
        BadShiftCase{"Fri 02/29/23", "9:00 PM", "does not exist"}, BadShiftCase{"", "9:00 PM", "weekday"}),
    [](const ::testing::TestParamInfo<BadShiftCase>& tested) {
      // Many rows share the day "Thu 03/07/24", so the clock must be part of the name: GoogleTest
      // needs names that are unique within a suite.
      return case_name(std::string(tested.param.day) + "|" + tested.param.clock);
    });

}  // namespace
}  // namespace punchtally
