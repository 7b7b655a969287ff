// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/row_shifts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "error/value_error.h"
#include "hours/shift_times.h"
#include "line_cook_row.h"

namespace punchtally {
namespace {

// Compares RowShifts, which holds the reading of each row of a report, with parse_shift_datetimes
// called on the same row. The list mixes readable rows with a clock time and a date that do not
// exist, and repeats its first row at the end. The tests refer to these rows by index, so their
// order matters.
const std::vector<PunchRow> ROWS{
    row("Mon 03/04/24", "9:00 AM", "5:00 PM", 8),  row("Tue 03/05/24", "9:00 AM", "25:00 PM", 8),
    row("Fri 03/08/24", "10:00 PM", "2:00 AM", 4), row("Sat 02/30/24", "9:00 AM", "5:00 PM", 8),
    row("Mon 03/04/24", "9:00 AM", "5:00 PM", 8),
};

// Gives the reader's error message, or an empty text when the row reads.
std::string reading_problem(const PunchRow& r) {
  try {
    parse_shift_datetimes(r.day, r.shift_begin, r.shift_end);
  } catch (const ValueError& error) {
    return error.what();
  }
  return {};
}

TEST(RowShifts, HoldsEachRowsShiftAsTheShiftReaderReadsIt) {
  const RowShifts shifts(ROWS);
  ASSERT_EQ(shifts.size(), ROWS.size());
  for (std::size_t i = 0; i < ROWS.size(); ++i) {
    const std::string problem = reading_problem(ROWS[i]);
    if (problem.empty()) {
      const auto [start, end] = parse_shift_datetimes(ROWS[i].day, ROWS[i].shift_begin, ROWS[i].shift_end);
      ASSERT_TRUE(shifts.of(i)) << i;
      EXPECT_EQ(shifts.of(i)->start, start) << i;
      EXPECT_EQ(shifts.of(i)->end, end) << i;
      EXPECT_EQ(shifts.read(i).end, end) << i;
    } else {
      // For an unreadable row, of() is empty while read() throws the reader's own message.
      EXPECT_FALSE(shifts.of(i)) << i;
      try {
        shifts.read(i);
        ADD_FAILURE() << "row " << i << " read";
      } catch (const ValueError& error) {
        EXPECT_EQ(error.what(), problem) << i;
      }
    }
  }
  EXPECT_EQ(shifts.of(2)->end - shifts.of(2)->start, std::chrono::hours(4));
}

TEST(RowShifts, NamesTheFirstRowThatDoesNotRead) {
  const auto first = RowShifts(ROWS).first_unreadable();
  ASSERT_TRUE(first);
  // Row 3 is unreadable as well, so this also checks that the earliest one is named.
  EXPECT_EQ(first->first, 1u);
  EXPECT_EQ(first->second, reading_problem(ROWS[1]));
  EXPECT_FALSE(RowShifts({ROWS[0], ROWS[2]}).first_unreadable());
  EXPECT_FALSE(RowShifts({}).first_unreadable());
}

}  // namespace
}  // namespace punchtally
