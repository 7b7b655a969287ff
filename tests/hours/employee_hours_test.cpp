#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "error/value_error.h"
#include "hours/employee_hours.h"
#include "hours/shift_segments.h"
#include "hours/shift_times.h"
#include "hours/weekend_window.h"

namespace punchtally {
namespace {

constexpr const char* kWorker = "Worker, One";

PunchRow row(const char* day, const char* begin, const char* end, double hours, const char* name = kWorker) {
  PunchRow r;
  r.employee_name = name;
  r.crew_job = "Line Cook";
  r.day = day;
  r.shift_begin = begin;
  r.shift_end = end;
  r.hours = hours;
  return r;
}

std::array<std::string, 5> texts(const EmployeeHours& h) {
  return {h.regular.to_string(), h.weekend.to_string(), h.regular_ot.to_string(), h.weekend_ot.to_string(),
          h.total.to_string()};
}

// Monday 4 to Thursday 7 March 2024, 8:00 AM to 5:00 PM, 9 hours each.
std::vector<PunchRow> four_nine_hour_days() {
  return {row("Mon 03/04/24", "8:00 AM", "5:00 PM", 9), row("Tue 03/05/24", "8:00 AM", "5:00 PM", 9),
          row("Wed 03/06/24", "8:00 AM", "5:00 PM", 9), row("Thu 03/07/24", "8:00 AM", "5:00 PM", 9)};
}

std::vector<PunchRow> plus(std::vector<PunchRow> rows, std::initializer_list<PunchRow> more) {
  rows.insert(rows.end(), more);
  return rows;
}

struct SummaryCase {
  const char* name;
  std::vector<PunchRow> rows;
  std::array<std::string, 5> expected;  // regular, weekend, regular_ot, weekend_ot, total
};

std::vector<SummaryCase> summary_cases() {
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

void PrintTo(const SummaryCase& c, std::ostream* out) { *out << c.name; }

void expect_case_holds(const SummaryCase& c) {
  const EmployeeHoursSummary summary = summarize_employee_hours(c.rows);
  ASSERT_EQ(summary.size(), 1u);
  EXPECT_EQ(texts(summary.at(kWorker)), c.expected);
}

class SummaryRule : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryRule, Holds) { expect_case_holds(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, SummaryRule, ::testing::ValuesIn(summary_cases()),
                         [](const ::testing::TestParamInfo<SummaryCase>& tested) {
                           return std::string(tested.param.name);
                         });

TEST(SummarizeEmployeeHours, TotalIsTheExactSumOfTheRoundedBuckets) {
  const EmployeeHours h = summarize_employee_hours({row("Fri 03/08/24", "3:45 PM", "4:15 PM", 0.25)}).at(kWorker);
  EXPECT_EQ(h.total, h.regular + h.weekend + h.regular_ot + h.weekend_ot);
  EXPECT_EQ(h.total.hundredths(), 26);
}

TEST(SummarizeEmployeeHours, GroupsByTheExactNameText) {
  const EmployeeHoursSummary summary =
      summarize_employee_hours({row("Mon 03/04/24", "8:00 AM", "5:00 PM", 9, "Worker, One"),
                                row("Sat 03/09/24", "9:00 AM", "1:00 PM", 4, "worker, one"),
                                row("Tue 03/05/24", "8:00 AM", "9:00 AM", 1, "Worker, One"),
                                row("Tue 03/05/24", "8:00 AM", "8:00 AM", 0, "Worker,  One")});
  ASSERT_EQ(summary.size(), 3u);
  EXPECT_EQ(texts(summary.at("Worker, One")), (std::array<std::string, 5>{"10.00", "0.00", "0.00", "0.00", "10.00"}));
  EXPECT_EQ(texts(summary.at("worker, one")), (std::array<std::string, 5>{"0.00", "4.00", "0.00", "0.00", "4.00"}));
  EXPECT_EQ(texts(summary.at("Worker,  One")), (std::array<std::string, 5>{"0.00", "0.00", "0.00", "0.00", "0.00"}));
}

TEST(SummarizeEmployeeHours, EmptyListGivesEmptyMap) { EXPECT_TRUE(summarize_employee_hours({}).empty()); }

TEST(SummarizeEmployeeHours, OneUnreadableRowFailsTheWholeSummary) {
  std::vector<PunchRow> rows;
  for (int i = 0; i < 300; ++i) {
    rows.push_back(row("Mon 03/04/24", "8:00 AM", "5:00 PM", 9, i % 2 == 0 ? "Worker, One" : "Worker, Two"));
  }
  rows.insert(rows.begin() + 150, row("Tue 03/05/24", "13:00 PM", "5:00 PM", 4, "Worker, Three"));
  EXPECT_THROW(summarize_employee_hours(rows), ValueError);
  // Every row is read first, also one with 0 reported hours.
  rows[150] = row("Tue 03/05/24", "9:00 AM", "5:00 PX", 0, "Worker, Three");
  EXPECT_THROW(summarize_employee_hours(rows), ValueError);
}

std::optional<std::string> error_of(const std::vector<PunchRow>& rows) {
  try {
    summarize_employee_hours(rows);
  } catch (const ValueError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

struct UnrepresentableCase {
  const char* name;
  std::vector<PunchRow> rows;
};

void PrintTo(const UnrepresentableCase& c, std::ostream* out) { *out << c.name; }

class FiguresThatCannotBeAmounts : public ::testing::TestWithParam<UnrepresentableCase> {};

TEST_P(FiguresThatCannotBeAmounts, RaiseNamingTheEmployee) {
  const std::optional<std::string> message = error_of(GetParam().rows);
  ASSERT_TRUE(message.has_value()) << "hours " << GetParam().rows[0].hours << " gave a summary";
  EXPECT_NE(message->find("\"Worker, One\""), std::string::npos) << *message;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Hours, FiguresThatCannotBeAmounts,
    ::testing::Values(UnrepresentableCase{"TooLarge", {row("Mon 03/04/24", "8:00 AM", "5:00 PM", 1e300)}},
                      UnrepresentableCase{"Infinite", {row("Mon 03/04/24", "8:00 AM", "5:00 PM", kInf)}},
                      UnrepresentableCase{"MinusInfinite", {row("Mon 03/04/24", "8:00 AM", "5:00 PM", -kInf)}},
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

// Sets TZ for the life of the object and puts the old value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

const char* const TIME_ZONES[] = {"America/New_York", "Australia/Lord_Howe", "UTC"};

std::string zone_name(const char* zone) {
  std::string name = zone;
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

class SummaryRuleInTimeZone : public ::testing::TestWithParam<std::tuple<const char*, SummaryCase>> {};

TEST_P(SummaryRuleInTimeZone, Holds) {
  ScopedTimeZone tz(std::get<0>(GetParam()));
  expect_case_holds(std::get<1>(GetParam()));
}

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
  EXPECT_EQ((spring_end - spring_start).count(), 8 * 3600);
  const auto [fall_start, fall_end] = parse_shift_datetimes("Sun 11/03/24", "12:30 AM", "2:30 AM");
  EXPECT_EQ((fall_end - fall_start).count(), 2 * 3600);
  const EmployeeHoursSummary summary = summarize_employee_hours(
      {row("Sat 03/09/24", "10:00 PM", "6:00 AM", 8), row("Sun 11/03/24", "10:00 PM", "8:00 AM", 10, "Worker, Two")});
  EXPECT_EQ(texts(summary.at(kWorker)), (std::array<std::string, 5>{"0.00", "8.00", "0.00", "0.00", "8.00"}));
  EXPECT_EQ(texts(summary.at("Worker, Two")), (std::array<std::string, 5>{"1.00", "9.00", "0.00", "0.00", "10.00"}));
}

INSTANTIATE_TEST_SUITE_P(Zones, DaylightSavingChange, ::testing::ValuesIn(TIME_ZONES),
                         [](const ::testing::TestParamInfo<const char*>& tested) { return zone_name(tested.param); });

// The rule written out a second way, step by step through the public
// operations, to check the summary against on random shifts.
EmployeeHoursSummary reference_summary(const std::vector<PunchRow>& rows) {
  std::vector<std::string> order;
  for (const PunchRow& r : rows) {
    if (std::find(order.begin(), order.end(), r.employee_name) == order.end()) order.push_back(r.employee_name);
  }
  EmployeeHoursSummary out;
  for (const std::string& name : order) {
    struct Item {
      DateTime start, end;
      double hours;
    };
    std::vector<Item> items;
    for (const PunchRow& r : rows) {
      if (r.employee_name != name) continue;
      const auto [s, e] = parse_shift_datetimes(r.day, r.shift_begin, r.shift_end);
      items.push_back({s, e, r.hours});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    double sums[4] = {0, 0, 0, 0};
    double running = 0.0;
    for (const Item& it : items) {
      if (it.hours <= 0) continue;
      const double scale = it.hours / (static_cast<double>((it.end - it.start).count()) / 3600.0);
      for (const ShiftSegment& seg : split_shift_by_boundaries(it.start, it.end)) {
        const double h = static_cast<double>((seg.end - seg.start).count()) / 3600.0 * scale;
        const double reg = running >= 40.0 ? 0.0 : running + h <= 40.0 ? h : 40.0 - running;
        const double ot = running >= 40.0 ? h : running + h <= 40.0 ? 0.0 : h - reg;
        const int base = is_weekend_segment(seg.start) ? 1 : 0;
        sums[base] += reg;
        sums[base + 2] += ot;
        running += h;
      }
    }
    EmployeeHours h{q2(sums[0]), q2(sums[1]), q2(sums[2]), q2(sums[3]), {}};
    h.total = h.regular + h.weekend + h.regular_ot + h.weekend_ot;
    out.emplace(name, h);
  }
  return out;
}

TEST(SummarizeEmployeeHours, AgreesWithTheRuleOnRandomShifts) {
  std::mt19937 rng(20240308);
  const char* const weekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  std::vector<PunchRow> rows;
  for (int i = 0; i < 3000; ++i) {
    const std::string name = "Employee " + std::to_string(rng() % 40);
    const unsigned day = 1 + rng() % 31;
    const std::string day_text =
        std::string(weekdays[rng() % 7]) + " 03/" + (day < 10 ? "0" : "") + std::to_string(day) + "/24";
    auto clock = [&](unsigned hour24, unsigned minute) {
      const unsigned h12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
      return std::to_string(h12) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute) +
             (hour24 < 12 ? " AM" : " PM");
    };
    const unsigned begin_hour = rng() % 24, begin_minute = (rng() % 4) * 15;
    const unsigned end_hour = rng() % 24, end_minute = rng() % 60;
    const double hours = rng() % 10 == 0 ? 0.0 : static_cast<double>(rng() % 1400) / 100.0;
    PunchRow r = row(day_text.c_str(), clock(begin_hour, begin_minute).c_str(), clock(end_hour, end_minute).c_str(),
                     hours, name.c_str());
    rows.push_back(r);
  }
  EXPECT_EQ(summarize_employee_hours(rows), reference_summary(rows));
}

}  // namespace
}  // namespace punchtally
