// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>

#include "hours/date_time.h"

namespace punchtally {

// Every form in which the program prints a date, each written once, here.

// A report date as the window and the converter take it, MM-DD-YYYY with
// leading zeros: "03-04-2024".
std::string report_date_text(std::chrono::local_days day);

// The value of a date input, YYYY-MM-DD: "2024-03-04".
std::string date_input_text(std::chrono::local_days day);

// The report's long date, month/day/year without leading zeros and a
// four-digit year: "3/4/2024".
std::string long_date_text(std::chrono::local_days day);

// The date of a day text, MM/DD/YY: "03/21/24".
std::string short_date_text(std::chrono::local_days day);

// The day text of a punch row, the weekday and the short date: "Thu 03/07/24".
std::string day_text(std::chrono::local_days day);

// A report date and a 24-hour clock with seconds: "03-12-2024 14:05:09".
std::string stamp_text(DateTime moment);

// A moment of a shift as the window shows it, the weekday, MM/DD and a
// 24-hour clock, with ":SS" when the seconds are not 0: "Fri 03/08 16:00".
std::string moment_text(DateTime moment);

// A day of the week and a whole hour on the 12-hour clock: "Friday 4:00 PM".
std::string weekday_clock_text(std::chrono::weekday day, std::chrono::hours hour);

// Appends "2024-03-08 16:00" to out, with ":SS" after the minutes when the
// seconds are not 0.
void append_date_time_text(std::string& out, DateTime moment);

}  // namespace punchtally
