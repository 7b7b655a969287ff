// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "hours/date_time.h"
#include "hours/text_memo.h"

namespace punchtally {

// "3/7/2024" -> "Thu 03/07/24". Raises ValueError for any other form or a date
// that does not exist.
std::string fmt_mmddyy(std::string_view date_text);

// Start and end of a shift from its day text ("Thu 03/07/24") and two clock
// texts ("9:05 PM"). An end not later than the start moves on by one day, so a
// shift lasts more than 0 and at most 24 hours. Raises ValueError for a text
// that does not fit its form or a date that does not exist.
std::pair<DateTime, DateTime> parse_shift_datetimes(std::string_view day_str, std::string_view start_str,
                                                    std::string_view end_str);

// Reads the shifts of many rows as parse_shift_datetimes does, each day text
// and clock text once: the rows of a report repeat a few of them.
class ShiftTimeReader {
 public:
  std::pair<DateTime, DateTime> read(std::string_view day_str, std::string_view start_str, std::string_view end_str);

 private:
  detail::TextMemo<std::chrono::local_days> days_;
  detail::TextMemo<std::chrono::minutes> clocks_;
};

}  // namespace punchtally
