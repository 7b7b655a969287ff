// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "hours/date_time.h"

namespace punchtally {

// "MM-DD-YYYY HH:MM:SS" on the 24-hour clock: 03-12-2024 14:05:09.
std::string format_generated_stamp(DateTime local_time);

// The local clock's date and time now, to the second.
DateTime local_now();

}  // namespace punchtally
