// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "hours/case_name.h"
#include "hours/civil_time.h"
#include "hours/date_forms.h"
#include "hours/date_time.h"
#include "hours/shift_segments.h"
#include "hours/weekend_window.h"

namespace punchtally {
namespace {

// March 2024: Friday 1, Monday 4, Thursday 7, Friday 8, Sunday 10, Monday 11.
DateTime march(unsigned day, int hour, int minute = 0) { return civil_time(2024, 3, day, hour, minute); }

// One moment with the weekend window that belongs to it. The window is expected even when the
// moment lies outside it, so inside is stated separately.
struct WindowCase {
  DateTime moment;
  WeekendWindow window;
  bool inside;
};

// The words of the window's edges name the moments the window holds.
TEST(WeekendWindowWords, NameTheEdgesOfTheWindow) {
  using namespace std::chrono;
  // Saturday noon, well within a weekend, so both edges of its window can be turned into words.
  const WeekendWindow window = weekend_window_for(march(9, 12));
  // Splits an edge into its day, which gives the weekday, and the time since midnight, which gives
  // the clock. The cast drops minutes, which loses nothing for edges on the full hour: Friday
  // 16:00 becomes 16 hours and reads 4:00 PM.
  const auto words = [](DateTime edge) {
    const local_days day = floor<days>(edge);
    return weekday_clock_text(weekday(day), duration_cast<hours>(edge - day));
  };
  EXPECT_EQ(weekend_start_words(), words(window.friday_4pm));
  EXPECT_EQ(weekend_end_words(), words(window.monday_7am));
  // The literal texts are checked as well, because the comparisons above would still hold if the
  // window and its words moved together.
  EXPECT_EQ(weekend_start_words(), "Friday 4:00 PM");
  EXPECT_EQ(weekend_end_words(), "Monday 7:00 AM");
}

class WeekendWindowFor : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WeekendWindowFor, FindsTheWindowAndWhetherTheMomentIsInside) {
  const WindowCase& c = GetParam();
  EXPECT_EQ(weekend_window_for(c.moment), c.window);
  EXPECT_EQ(is_weekend_segment(c.moment), c.inside);
}

// The two weekends follow each other, so the rows below can show at which moment the answer passes
// from one to the next.
const WeekendWindow FIRST_WEEKEND{march(1, 16), march(4, 7)};
const WeekendWindow SECOND_WEEKEND{march(8, 16), march(11, 7)};

// The window changes at midnight as Friday begins, not at 4 PM: Thursday 23:59 still gets the
// weekend just past, and Friday 0:00 gets the coming one. The start belongs to the window and the
// end does not, so Friday 16:00 is inside and Monday 7:00 is outside. The 1969 row lies before the
// 1970 epoch, where time counts are negative and must still round down to the right day.
INSTANTIATE_TEST_SUITE_P(
    Moments, WeekendWindowFor,
    ::testing::Values(WindowCase{march(4, 6, 59), FIRST_WEEKEND, true}, WindowCase{march(4, 7), FIRST_WEEKEND, false},
                      WindowCase{march(7, 23, 59), FIRST_WEEKEND, false},
                      WindowCase{march(8, 0), SECOND_WEEKEND, false},
                      WindowCase{march(8, 15, 59), SECOND_WEEKEND, false},
                      WindowCase{march(8, 16), SECOND_WEEKEND, true}, WindowCase{march(9, 0), SECOND_WEEKEND, true},
                      WindowCase{march(10, 23), SECOND_WEEKEND, true}, WindowCase{march(11, 6), SECOND_WEEKEND, true},
                      // A window across the turn of a year and a leap day.
                      WindowCase{civil_time(2021, 1, 1, 12),
                                 WeekendWindow{civil_time(2021, 1, 1, 16), civil_time(2021, 1, 4, 7)}, false},
                      WindowCase{civil_time(2024, 3, 2, 12),
                                 WeekendWindow{civil_time(2024, 3, 1, 16), civil_time(2024, 3, 4, 7)}, true},
                      WindowCase{civil_time(1969, 12, 29, 6),
                                 WeekendWindow{civil_time(1969, 12, 26, 16), civil_time(1969, 12, 29, 7)}, true}),
    [](const ::testing::TestParamInfo<WindowCase>& tested) { return case_name(tested.param.moment); });

// Segments are listed in order of time, and weekend holds one flag for each of them at the same
// position.
struct SplitCase {
  DateTime start;
  DateTime end;
  std::vector<ShiftSegment> segments;
  std::vector<bool> weekend;
};

class SplitShift : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitShift, CutsAtBoundariesStrictlyInside) {
  const SplitCase& c = GetParam();
  std::vector<ShiftSegment> segments;
  for_each_shift_segment(c.start, c.end, [&segments](const ShiftSegment& s) { segments.push_back(s); });
  // Stops here when the pieces differ, since flags compared by position would then say little.
  ASSERT_EQ(segments, c.segments);
  std::vector<bool> weekend;
  weekend.reserve(segments.size());
  // The start is enough to judge a whole segment, because no window edge lies strictly inside one.
  // A segment that ends on Friday at 16:00 is therefore not weekend, and one that starts there is.
  for (const ShiftSegment& s : segments) weekend.push_back(is_weekend_segment(s.start));
  EXPECT_EQ(weekend, c.weekend);
}

// A start or end that falls on an edge makes no cut, so 8 March 10:00 to 16:00 stays whole. An
// empty or reversed shift gives no segments at all. The last row runs from Monday 4 to Monday 18
// at 7:00: both ends lie on edges, and the three edges between them, on the 8th, 11th and 15th,
// make four segments.
INSTANTIATE_TEST_SUITE_P(
    Shifts, SplitShift,
    ::testing::Values(
        SplitCase{
            march(8, 14), march(8, 22), {{march(8, 14), march(8, 16)}, {march(8, 16), march(8, 22)}}, {false, true}},
        SplitCase{
            march(10, 22), march(11, 8), {{march(10, 22), march(11, 7)}, {march(11, 7), march(11, 8)}}, {true, false}},
        SplitCase{
            march(7, 20), march(8, 18), {{march(7, 20), march(8, 16)}, {march(8, 16), march(8, 18)}}, {false, true}},
        SplitCase{march(8, 10), march(8, 16), {{march(8, 10), march(8, 16)}}, {false}},
        SplitCase{march(8, 16), march(8, 23), {{march(8, 16), march(8, 23)}}, {true}},
        SplitCase{march(11, 6), march(11, 7), {{march(11, 6), march(11, 7)}}, {true}},
        SplitCase{march(9, 9), march(9, 17), {{march(9, 9), march(9, 17)}}, {true}},
        SplitCase{march(5, 9), march(5, 17), {{march(5, 9), march(5, 17)}}, {false}},
        SplitCase{march(5, 9), march(5, 9), {}, {}}, SplitCase{march(5, 10), march(5, 9), {}, {}},
        SplitCase{march(7, 12),
                  march(12, 12),
                  {{march(7, 12), march(8, 16)}, {march(8, 16), march(11, 7)}, {march(11, 7), march(12, 12)}},
                  {false, true, false}},
        SplitCase{march(4, 7),
                  march(18, 7),
                  {{march(4, 7), march(8, 16)},
                   {march(8, 16), march(11, 7)},
                   {march(11, 7), march(15, 16)},
                   {march(15, 16), march(18, 7)}},
                  {false, true, false, true}}),
    [](const ::testing::TestParamInfo<SplitCase>& tested) {
      // Two rows start on 5 March at 9:00, so the end is needed to keep the names unique.
      return case_name(tested.param.start) + "_to_" + case_name(tested.param.end);
    });

}  // namespace
}  // namespace punchtally
