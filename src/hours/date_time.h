// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>

namespace punchtally {

// Local wall-clock time without time zone, to the second. Every day has 24
// hours: no time zone or daylight-saving rule can move a value.
using DateTime = std::chrono::local_seconds;

// Appends "2024-03-08 16:00" to out, with ":SS" after the minutes when the
// seconds are not 0.
void append_date_time_text(std::string& out, DateTime moment);

}  // namespace punchtally
