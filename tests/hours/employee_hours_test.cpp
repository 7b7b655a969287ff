// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "error/value_error.h"
#include "hours/employee_hours.h"
#include "hours/shift_times.h"
#include "line_cook_row.h"
#include "support/counted_hours.h"

namespace punchtally {
namespace {

// Checks the per-employee summary that turns punch rows into regular, weekend, regular overtime,
// weekend overtime and total amounts. A table of hand-worked cases goes through expect_case_holds,
// first in the time zone of the process and then under each zone in TIME_ZONES. Further tests
// cover grouping by name, unreadable rows and figures that no amount can hold. Seeded random
// shifts are then printed as punch rows for the summary and also counted minute by minute by
// oracle_summary, and the two results are compared bucket by bucket. ScopedTimeZone changes the TZ
// of the whole process, so tests that use it must not share a process with others running at the
// same time.
std::array<std::string, 5> texts(const EmployeeHours& h) {
  return {h.regular.to_string(), h.weekend.to_string(), h.regular_ot.to_string(), h.weekend_ot.to_string(),
          h.total.to_string()};
}

// Monday 4 to Thursday 7 March 2024, 8:00 AM to 5:00 PM, 9 hours each.
std::vector<PunchRow> four_nine_hour_days() {
  return {row("Mon 03/04/24", "8:00 AM", "5:00 PM", 9), row("Tue 03/05/24", "8:00 AM", "5:00 PM", 9),
          row("Wed 03/06/24", "8:00 AM", "5:00 PM", 9), row("Thu 03/07/24", "8:00 AM", "5:00 PM", 9)};
}

// Takes the rows by value and appends to that copy. The added rows come last in report order,
// which decides the result when two of them start at the same moment.
std::vector<PunchRow> plus(std::vector<PunchRow> rows, std::initializer_list<PunchRow> more) {
  rows.insert(rows.end(), more);
  return rows;
}

// One report for a single employee and its five expected figures. The name becomes part of the
// GoogleTest test name, so it must be unique in the table and hold only letters, digits and
// underscores.
struct SummaryCase {
  const char* name;
  std::vector<PunchRow> rows;
  std::array<std::string, 5> expected;  // regular, weekend, regular_ot, weekend_ot, total
};

// The expected figures follow from three steps: sort by shift start, spread the reported hours
// evenly over the clocked time, and cut at the weekend borders and at 40 running hours. Friday
// 2:00 PM to 10:00 PM has two hours before 4:00 PM and six after, hence 2.00 and 6.00.
std::vector<SummaryCase> summary_cases() {
  // In the two equal-start cases 36 hours are already counted. With the one-hour row first, it
  // brings 37, then the four-hour row adds 2 weekday hours, 1 weekend hour up to 40 and 1 weekend
  // overtime hour. With the four-hour row first, its 2 weekday and 2 weekend hours reach 40
  // exactly, and the one-hour row is all regular overtime. Swapping rows with equal starts thus
  // changes the figures.
  return {
      {"WeekdayThenWeekendOnAFriday",
       {row("Fri 03/08/24", "2:00 PM", "10:00 PM", 8)},
       {"2.00", "6.00", "0.00", "0.00", "8.00"}},
      {"OvernightIntoMondayMorning",
       {row("Sun 03/10/24", "10:00 PM", "8:00 AM", 10)},
       {"1.00", "9.00", "0.00", "0.00", "10.00"}},
      {"FortyHourLineInsideAWeekendSegment",
       [] {
         // Friday comes first in the report, the four days before it after.
         std::vector<PunchRow> rows{row("Fri 03/08/24", "3:00 PM", "11:00 PM", 8)};
         // Held in a variable because begin() and end() below must come from the same vector.
         // Counting in report order would give 33 regular, 7 weekend and 4 regular overtime hours,
         // so the case fails if the sort by start is lost.
         const std::vector<PunchRow> days = four_nine_hour_days();
         rows.insert(rows.end(), days.begin(), days.end());
         return rows;
       }(),
       {"37.00", "3.00", "0.00", "4.00", "44.00"}},
      {"ReportedHoursUnlikeTheClockedLength",
       {row("Fri 03/08/24", "1:00 PM", "8:00 PM", 6.5)},
       {"2.79", "3.71", "0.00", "0.00", "6.50"}},
      {"ThursdayEveningIntoFriday",
       {row("Thu 03/07/24", "8:00 PM", "6:00 PM", 22)},
       {"20.00", "2.00", "0.00", "0.00", "22.00"}},
      {"TotalFromTheRoundedBuckets",
       {row("Fri 03/08/24", "3:45 PM", "4:15 PM", 0.25)},
       {"0.13", "0.13", "0.00", "0.00", "0.26"}},
      {"ExactlyFortyStillRegular",
       {row("Mon 03/04/24", "6:00 AM", "4:00 PM", 10), row("Tue 03/05/24", "6:00 AM", "4:00 PM", 10),
        row("Wed 03/06/24", "6:00 AM", "4:00 PM", 10), row("Thu 03/07/24", "6:00 AM", "4:00 PM", 10),
        row("Fri 03/08/24", "10:00 AM", "2:00 PM", 4)},
       {"39.00", "1.00", "4.00", "0.00", "44.00"}},
      {"NoWeeklyRestart",
       plus(four_nine_hour_days(), {row("Mon 03/11/24", "8:00 AM", "5:00 PM", 9)}),
       {"40.00", "0.00", "5.00", "0.00", "45.00"}},
      {"EqualStartsKeepReportOrder",
       plus(four_nine_hour_days(),
            {row("Fri 03/08/24", "2:00 PM", "3:00 PM", 1), row("Fri 03/08/24", "2:00 PM", "6:00 PM", 4)}),
       {"39.00", "1.00", "0.00", "1.00", "41.00"}},
      {"EqualStartsInTheOppositeOrder",
       plus(four_nine_hour_days(),
            {row("Fri 03/08/24", "2:00 PM", "6:00 PM", 4), row("Fri 03/08/24", "2:00 PM", "3:00 PM", 1)}),
       {"38.00", "2.00", "1.00", "0.00", "41.00"}},
      {"AZeroHourRowIsSkipped",
       {row("Sat 03/09/24", "9:00 AM", "9:00 AM", 0), row("Sat 03/09/24", "9:00 AM", "5:00 PM", 8)},
       {"0.00", "8.00", "0.00", "0.00", "8.00"}},
      {"OnlyZeroOrNegativeHours",
       {row("Sat 03/09/24", "9:00 AM", "9:00 AM", 0), row("Sun 03/10/24", "9:00 AM", "5:00 PM", -3)},
       {"0.00", "0.00", "0.00", "0.00", "0.00"}},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SummaryCase. Without it a failure would print the parameter as raw bytes instead of its name.
void PrintTo(const SummaryCase& c, std::ostream* out) { *out << c.name; }

// Shared by the plain and the time-zone suites, so both hold the summary to the same figures. It
// must return void, because ASSERT_EQ leaves the function with a bare return.
void expect_case_holds(const SummaryCase& c) {
  const EmployeeHoursSummary summary = test_support::counted_hours(c.rows);
  // One entry is expected even when no row counts: an employee whose rows have zero or negative
  // hours still appears, with five figures of 0.00.
  ASSERT_EQ(summary.size(), 1u);
  EXPECT_EQ(texts(summary.at(WORKER)), c.expected);
}

class SummaryRule : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryRule, Holds) { expect_case_holds(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, SummaryRule, ::testing::ValuesIn(summary_cases()),
                         [](const ::testing::TestParamInfo<SummaryCase>& tested) {
                           // GoogleTest accepts only letters, digits and underscores here and
                           // refuses duplicates.
                           return std::string(tested.param.name);
                         });

TEST(SummarizeEmployeeHours, TotalIsTheExactSumOfTheRoundedBuckets) {
  // The shift lies a quarter of an hour on each side of Friday 4:00 PM, so the 0.25 reported hours
  // split into 0.125 and 0.125. Each rounds up to 0.13, and the total is 0.26, one hundredth above
  // what was reported.
  const EmployeeHours h = test_support::counted_hours({row("Fri 03/08/24", "3:45 PM", "4:15 PM", 0.25)}).at(WORKER);
  EXPECT_EQ(h.total, h.regular + h.weekend + h.regular_ot + h.weekend_ot);
  EXPECT_EQ(h.total.hundredths(), 26);
}

// Names are compared byte for byte: a change of case or a second blank makes another employee. The
// first and third rows share a name and add up to 9 + 1 = 10 hours, although another employee's
// row stands between them.
TEST(SummarizeEmployeeHours, GroupsByTheExactNameText) {
  const EmployeeHoursSummary summary =
      test_support::counted_hours({row("Mon 03/04/24", "8:00 AM", "5:00 PM", 9, "Worker, One"),
                                   row("Sat 03/09/24", "9:00 AM", "1:00 PM", 4, "worker, one"),
                                   row("Tue 03/05/24", "8:00 AM", "9:00 AM", 1, "Worker, One"),
                                   row("Tue 03/05/24", "8:00 AM", "8:00 AM", 0, "Worker,  One")});
  ASSERT_EQ(summary.size(), 3u);
  EXPECT_EQ(texts(summary.at("Worker, One")), (std::array<std::string, 5>{"10.00", "0.00", "0.00", "0.00", "10.00"}));
  EXPECT_EQ(texts(summary.at("worker, one")), (std::array<std::string, 5>{"0.00", "4.00", "0.00", "0.00", "4.00"}));
  // The only row under this name has 0 hours, so the entry exists with nothing counted in it.
  EXPECT_EQ(texts(summary.at("Worker,  One")), (std::array<std::string, 5>{"0.00", "0.00", "0.00", "0.00", "0.00"}));
}

TEST(SummarizeEmployeeHours, EmptyListGivesEmptyMap) { EXPECT_TRUE(test_support::counted_hours({}).empty()); }

// A single row that cannot be read must make the call throw, rather than yield a summary that
// leaves one employee out.
TEST(SummarizeEmployeeHours, OneUnreadableRowFailsTheWholeSummary) {
  std::vector<PunchRow> rows;
  rows.reserve(300);
  for (int i = 0; i < 300; ++i) {
    // The names alternate, so the unreadable row added below has readable rows of two other
    // employees both before and after it.
    rows.push_back(row("Mon 03/04/24", "8:00 AM", "5:00 PM", 9, i % 2 == 0 ? "Worker, One" : "Worker, Two"));
  }
  // Goes in at index 150, with 150 readable rows on either side. The second half of the test
  // overwrites the same index, so the two numbers must change together.
  rows.insert(rows.begin() + 150, row("Tue 03/05/24", "13:00 PM", "5:00 PM", 4, "Worker, Three"));
  EXPECT_THROW(test_support::counted_hours(rows), ValueError);
  // Every row is read first, also one with 0 reported hours.
  rows[150] = row("Tue 03/05/24", "9:00 AM", "5:00 PX", 0, "Worker, Three");
  EXPECT_THROW(test_support::counted_hours(rows), ValueError);
}

// Returns the message of the ValueError, or nullopt when a summary was made. Other exception types
// pass through and fail the calling test.
std::optional<std::string> error_of(const std::vector<PunchRow>& rows) {
  try {
    test_support::counted_hours(rows);
  } catch (const ValueError& e) {
    // Copied into a string because the text of what() belongs to the exception, which ends with
    // this handler.
    return std::string(e.what());
  }
  return std::nullopt;
}

// Rows whose hours must raise an error. The list may not be empty, since the failure message below
// reads rows[0].
struct UnrepresentableCase {
  const char* name;
  std::vector<PunchRow> rows;
};

void PrintTo(const UnrepresentableCase& c, std::ostream* out) { *out << c.name; }

class FiguresThatCannotBeAmounts : public ::testing::TestWithParam<UnrepresentableCase> {};

TEST_P(FiguresThatCannotBeAmounts, RaiseNamingTheEmployee) {
  const std::optional<std::string> message = error_of(GetParam().rows);
  // Stops the test here when there is no message, because the next line dereferences it.
  ASSERT_TRUE(message.has_value()) << "hours " << GetParam().rows[0].hours << " gave a summary";
  EXPECT_NE(message->find("\"Worker, One\""), std::string::npos) << *message;
}

constexpr double INF = std::numeric_limits<double>::infinity();

// Minus infinity must raise although an ordinary negative figure such as -3 is merely skipped. In
// the last case 6e16 hours are 6e18 hundredths, which a signed 64-bit integer can hold (its limit
// is about 9.22e18), while the two together are 1.2e19 and cannot be held.
INSTANTIATE_TEST_SUITE_P(
    Hours, FiguresThatCannotBeAmounts,
    ::testing::Values(UnrepresentableCase{"TooLarge", {row("Mon 03/04/24", "8:00 AM", "5:00 PM", 1e300)}},
                      UnrepresentableCase{"Infinite", {row("Mon 03/04/24", "8:00 AM", "5:00 PM", INF)}},
                      UnrepresentableCase{"MinusInfinite", {row("Mon 03/04/24", "8:00 AM", "5:00 PM", -INF)}},
                      UnrepresentableCase{
                          "NotANumber",
                          {row("Mon 03/04/24", "8:00 AM", "5:00 PM", std::numeric_limits<double>::quiet_NaN())}},
                      // 1e308 hours over one clocked minute: the scale factor is infinite.
                      UnrepresentableCase{"InfiniteScale", {row("Mon 03/04/24", "8:00 AM", "8:01 AM", 1e308)}},
                      // Each bucket fits on its own, their exact sum does not.
                      UnrepresentableCase{"TotalOfFittingBuckets",
                                          {row("Mon 03/04/24", "8:00 AM", "5:00 PM", 6e16),
                                           row("Sat 03/09/24", "8:00 AM", "5:00 PM", 6e16)}}),
    [](const ::testing::TestParamInfo<UnrepresentableCase>& tested) { return std::string(tested.param.name); });

// Past the threshold every hour is overtime, so only an overtime bucket can
// outgrow an amount; the message names the one that does.
TEST(FiguresThatCannotBeAmounts, RaiseNamingTheBucket) {
  // Of the 1e300 hours only the first 40 go to the regular bucket; the rest lands in regular
  // overtime, which is the bucket the message has to name.
  const std::optional<std::string> weekday = error_of({row("Mon 03/04/24", "8:00 AM", "5:00 PM", 1e300)});
  const std::optional<std::string> weekend = error_of({row("Sat 03/09/24", "8:00 AM", "5:00 PM", 1e300)});
  ASSERT_TRUE(weekday && weekend);
  // Only the start of the message is compared, so the wording after the employee's name may change
  // without touching this test.
  EXPECT_TRUE(weekday->starts_with("the regular overtime hours of employee \"Worker, One\"")) << *weekday;
  EXPECT_TRUE(weekend->starts_with("the weekend overtime hours of employee \"Worker, One\"")) << *weekend;
}

// Sets TZ for the life of the object and puts the old value back.
class ScopedTimeZone {
 public:
  // The old value is copied into a string before setenv, since the pointer from getenv may no
  // longer be valid once the variable changes. With no TZ set, old_ stays empty.
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again; changing the variable alone need not affect conversions
    // that use the stored zone.
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      // A variable that was not set is removed again instead of being set to an empty text, which
      // is not the same as having no TZ.
      unsetenv("TZ");
    }
    tzset();
  }
  // Not copyable, because a second object would restore the old value a second time, possibly
  // while another zone should be in force.
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

// New York moves its clocks by an hour and Lord Howe by half an hour, while UTC does not move
// them. Code that went through local time would show different lengths among the three.
const char* const TIME_ZONES[] = {"America/New_York", "Australia/Lord_Howe", "UTC"};

std::string zone_name(const char* zone) {
  std::string name = zone;
  // Test names may not contain a slash, so "America/New_York" becomes "America_New_York".
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

class SummaryRuleInTimeZone : public ::testing::TestWithParam<std::tuple<const char*, SummaryCase>> {};

TEST_P(SummaryRuleInTimeZone, Holds) {
  // Must be a named object that lives to the end of the test; a temporary would put the old zone
  // back before the case runs.
  ScopedTimeZone tz(std::get<0>(GetParam()));
  expect_case_holds(std::get<1>(GetParam()));
}

// Pairs the 3 zones with the 12 cases for 36 tests, each named after both, such as
// UTC_NoWeeklyRestart.
INSTANTIATE_TEST_SUITE_P(Zones, SummaryRuleInTimeZone,
                         ::testing::Combine(::testing::ValuesIn(TIME_ZONES), ::testing::ValuesIn(summary_cases())),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, SummaryCase>>& tested) {
                           return zone_name(std::get<0>(tested.param)) + "_" + std::get<1>(tested.param).name;
                         });

class DaylightSavingChange : public ::testing::TestWithParam<const char*> {};

TEST_P(DaylightSavingChange, MovesNoWallClockDay) {
  ScopedTimeZone tz(GetParam());
  // 10 March 2024 02:00 and 3 November 2024 02:00 are daylight-saving
  // changes in New York; wall-clock days still have 24 hours here.
  const auto [spring_start, spring_end] = parse_shift_datetimes("Sat 03/09/24", "10:00 PM", "6:00 AM");
  // The clocks in New York skip an hour during this night, so only 7 hours really pass there, yet
  // the difference must be 8 hours of 3600 seconds.
  EXPECT_EQ((spring_end - spring_start).count(), 8 * 3600);
  const auto [fall_start, fall_end] = parse_shift_datetimes("Sun 11/03/24", "12:30 AM", "2:30 AM");
  // The other direction: from 12:30 AM to 2:30 AM three hours pass in New York, and the wall clock
  // shows two.
  EXPECT_EQ((fall_end - fall_start).count(), 2 * 3600);
  const EmployeeHoursSummary summary = test_support::counted_hours(
      {row("Sat 03/09/24", "10:00 PM", "6:00 AM", 8), row("Sun 11/03/24", "10:00 PM", "8:00 AM", 10, "Worker, Two")});
  EXPECT_EQ(texts(summary.at(WORKER)), (std::array<std::string, 5>{"0.00", "8.00", "0.00", "0.00", "8.00"}));
  EXPECT_EQ(texts(summary.at("Worker, Two")), (std::array<std::string, 5>{"1.00", "9.00", "0.00", "0.00", "10.00"}));
}

INSTANTIATE_TEST_SUITE_P(Zones, DaylightSavingChange, ::testing::ValuesIn(TIME_ZONES),
                         [](const ::testing::TestParamInfo<const char*>& tested) { return zone_name(tested.param); });

// An oracle built from the calendar alone: each row's reported hours are
// spread evenly over the minutes of its shift, each minute is weekend or not
// by its weekday and clock (Friday from 4:00 PM through Monday before
// 7:00 AM), and one running total per employee, in order of shift start,
// splits the minute that crosses 40 hours. Sums are kept as long doubles.
struct GeneratedShift {
  std::string name;
  std::chrono::local_days date;
  int begin_minute = 0;  // of the day
  // Also a minute of the day, from 0 to 1439; a value not above begin_minute means the shift ends
  // on the next day.
  int end_minute = 0;
  double hours = 0.0;
};

struct OracleHours {
  // Weekend adds 1 to the index and overtime adds 2, and oracle_summary computes the position that
  // way. Reordering the buckets would break it and the comparison in CalendarOracle.
  long double buckets[4] = {0, 0, 0, 0};  // regular, weekend, regular_ot, weekend_ot
};

// Judges a minute by its beginning: Friday 15:59 is still weekday time and 16:00 is weekend,
// Monday 06:59 is weekend and 07:00 is not.
bool is_weekend_minute(std::chrono::local_time<std::chrono::minutes> minute) {
  using namespace std::chrono;
  const local_days day = floor<days>(minute);
  const weekday on = weekday(day);
  const minutes clock = minute - day;
  return (on == Friday && clock >= 16h) || on == Saturday || on == Sunday || (on == Monday && clock < 7h);
}

std::map<std::string, OracleHours> oracle_summary(const std::vector<GeneratedShift>& rows) {
  using namespace std::chrono;
  // Holds pointers into rows, so the caller's vector must stay unchanged while this runs. Shifts
  // are added in report order, which the stable sort below depends on.
  std::map<std::string, std::vector<const GeneratedShift*>> by_name;
  for (const GeneratedShift& row : rows) by_name[row.name].push_back(&row);
  std::map<std::string, OracleHours> out;
  for (auto& [name, shifts] : by_name) {
    const auto start_of = [](const GeneratedShift* shift) { return shift->date + minutes(shift->begin_minute); };
    // A stable sort keeps report order among equal starts, and that order decides which shift
    // crosses 40 hours.
    std::stable_sort(shifts.begin(), shifts.end(),
                     [&](const GeneratedShift* a, const GeneratedShift* b) { return start_of(a) < start_of(b); });
    // Creates the entry before any shift is looked at, so an employee with nothing but zero-hour
    // shifts is present here as in the summary, and the sizes match.
    OracleHours& hours = out[name];
    long double running = 0;
    for (const GeneratedShift* shift : shifts) {
      if (shift->hours <= 0) continue;
      // An end at or before the start is on the next day.
      const int length = shift->end_minute > shift->begin_minute ? shift->end_minute - shift->begin_minute
                                                                 : shift->end_minute + 1440 - shift->begin_minute;
      // The length is at least 1, since an end equal to the start gives 1440 minutes, so the
      // division is defined. For 8 hours over 480 minutes each minute carries 1/60 hour.
      const long double share = static_cast<long double>(shift->hours) / length;
      for (int i = 0; i < length; ++i) {
        // The part of this minute that still fits under 40 hours. With 39.99 hours counted and a
        // share of 1/60, 0.01 is regular and about 0.0067 overtime; past 40 the negative remainder
        // is clamped to 0.
        const long double regular = std::clamp<long double>(40 - running, 0, share);
        const int weekend = is_weekend_minute(start_of(shift) + minutes(i)) ? 1 : 0;
        hours.buckets[weekend] += regular;
        hours.buckets[weekend + 2] += share - regular;
        // Added after the split, which needs the total as it stood before this minute.
        running += share;
      }
    }
  }
  return out;
}

// The amount must be the exact value rounded to hundredths; where the value
// lies so near a half hundredth that the sums' order decides, either
// neighbour will do.
void expect_rounded(const Amount& amount, long double exact, const std::string& what) {
  const long double scaled = exact * 100;
  const long double below = std::floor(scaled);
  // An exact value of 0.125 gives 12.5 hundredths, and tiny errors from adding hundreds of shares
  // may push it to either side. Within a millionth of the half, both 12 and 13 are accepted;
  // elsewhere one answer is right.
  if (std::fabs(scaled - below - 0.5L) < 1e-6L) {
    EXPECT_TRUE(amount.hundredths() == static_cast<std::int64_t>(below) ||
                amount.hundredths() == static_cast<std::int64_t>(below) + 1)
        << what << ": " << amount.to_string() << " for " << static_cast<double>(exact);
  } else {
    EXPECT_EQ(amount.hundredths(), std::llround(scaled)) << what << " for " << static_cast<double>(exact);
  }
}

// Days around the turns of a year (one into the leap year 2000), the last
// days a two-digit year can name, 29 February of leap years, and the
// daylight-saving changes of America and Europe.
std::vector<std::chrono::local_days> generated_days() {
  using namespace std::chrono;
  const year_month_day firsts[] = {1999y / December / 27, 2023y / December / 27, 2024y / February / 26,
                                   2000y / February / 26, 2024y / March / 8,     2024y / October / 25,
                                   2024y / November / 1,  2024y / March / 29,    2068y / December / 25};
  std::vector<local_days> days;
  for (const year_month_day& first : firsts) {
    // Written as std::chrono::days because the local vector named days hides the type. Adding to
    // local_days crosses month ends by itself: 26 February 2024 plus 3 is the 29th.
    for (int i = 0; i < 7; ++i) days.push_back(local_days(first) + std::chrono::days(i));
  }
  return days;
}

// The day text as the report prints it, its weekday named from the calendar.
std::string day_text(std::chrono::local_days day) {
  using namespace std::chrono;
  // Starts with Sunday, because c_encoding() numbers Sunday 0 and Saturday 6.
  static constexpr const char* NAMES[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  const year_month_day date(day);
  char text[16];
  std::snprintf(text, sizeof text, "%s %02u/%02u/%02d", NAMES[weekday(day).c_encoding()],
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), int(date.year()) % 100);
  return text;
}

std::string clock_text(int minute_of_day) {
  const int hour24 = minute_of_day / 60;
  // Hours 0 and 12 both print as 12: minute 0 is "12:00 AM", 720 is "12:00 PM" and 785 is "1:05
  // PM".
  const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d %s", hour12, minute_of_day % 60, hour24 < 12 ? "AM" : "PM");
  return text;
}

std::vector<GeneratedShift> generated_shifts(unsigned seed) {
  std::mt19937 rng(seed);
  const std::vector<std::chrono::local_days> days = generated_days();
  std::vector<GeneratedShift> shifts;
  // Spreads 3000 shifts over 40 names, about 75 for each, so employees generally pass the 40-hour
  // line and go on far beyond it.
  for (int i = 0; i < 3000; ++i) {
    GeneratedShift shift;
    shift.name = "Employee " + std::to_string(rng() % 40);
    shift.date = days[rng() % days.size()];
    // Starts fall on quarter hours, 96 in a day, which lets the same employee get equal starts now
    // and then.
    shift.begin_minute = static_cast<int>(rng() % 24) * 60 + static_cast<int>(rng() % 4) * 15;
    // Drawn without regard to the start, so many shifts run past midnight.
    shift.end_minute = static_cast<int>(rng() % 1440);
    // About one shift in ten reports 0 hours and is skipped. The others report up to 13.99,
    // independent of the clocked length, so the scaling is tested too.
    shift.hours = rng() % 10 == 0 ? 0.0 : static_cast<double>(rng() % 1400) / 100.0;
    shifts.push_back(shift);
  }
  return shifts;
}

class CalendarOracle : public ::testing::TestWithParam<std::tuple<const char*, unsigned>> {};

TEST_P(CalendarOracle, AgreesWithTheSummaryOnGeneratedShifts) {
  ScopedTimeZone tz(std::get<0>(GetParam()));
  const std::vector<GeneratedShift> shifts = generated_shifts(std::get<1>(GetParam()));
  std::vector<PunchRow> rows;
  rows.reserve(shifts.size());
  for (const GeneratedShift& shift : shifts) {
    rows.push_back(row(day_text(shift.date).c_str(), clock_text(shift.begin_minute).c_str(),
                       clock_text(shift.end_minute).c_str(), shift.hours, shift.name.c_str()));
  }
  const EmployeeHoursSummary summary = test_support::counted_hours(rows);
  const std::map<std::string, OracleHours> oracle = oracle_summary(shifts);
  // With equal sizes, and at() below throwing for a name the summary lacks, both sides must hold
  // the same employees.
  ASSERT_EQ(summary.size(), oracle.size());
  for (const auto& [name, expected] : oracle) {
    const EmployeeHours& got = summary.at(name);
    expect_rounded(got.regular, expected.buckets[0], name + " regular");
    expect_rounded(got.weekend, expected.buckets[1], name + " weekend");
    expect_rounded(got.regular_ot, expected.buckets[2], name + " regular overtime");
    expect_rounded(got.weekend_ot, expected.buckets[3], name + " weekend overtime");
    // Compared with the rounded buckets and not with the oracle, whose unrounded sum may differ by
    // a hundredth or more.
    EXPECT_EQ(got.total, got.regular + got.weekend + got.regular_ot + got.weekend_ot) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CalendarOracle,
                         ::testing::Combine(::testing::ValuesIn(TIME_ZONES),
                                            ::testing::Values(20240308u, 19991231u, 20000229u)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, unsigned>>& tested) {
                           return zone_name(std::get<0>(tested.param)) + "_" +
                                  std::to_string(std::get<1>(tested.param));
                         });

}  // namespace
}  // namespace punchtally
