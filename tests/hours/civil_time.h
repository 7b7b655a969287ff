// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

#include "hours/date_time.h"

namespace punchtally {

// A wall-clock moment from calendar fields, for the tests' tables.
inline DateTime civil_time(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
  using namespace std::chrono;
  return DateTime{local_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s};
}

}  // namespace punchtally
