// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "document/generated_stamp.h"

namespace punchtally {
namespace {

using namespace std::chrono;

// Compares stamps built from fixed local times with their exact text, month before day.
TEST(GeneratedStamp, PadsEveryFieldOnTheTwentyFourHourClock) {
  // A twelve-hour clock would give 02 here.
  EXPECT_EQ(format_generated_stamp(local_days{2024y / March / 12} + 14h + 5min + 9s), "03-12-2024 14:05:09");
  // Month, day, hour, minute and second are all single digits, so one lost zero fails.
  EXPECT_EQ(format_generated_stamp(local_days{2024y / April / 1} + 9h + 5min + 3s), "04-01-2024 09:05:03");
}

}  // namespace
}  // namespace punchtally
