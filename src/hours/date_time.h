// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace punchtally {

// Local wall-clock time without time zone, to the second. Every day has 24
// hours: no time zone or daylight-saving rule can move a value.
using DateTime = std::chrono::local_seconds;

}  // namespace punchtally
