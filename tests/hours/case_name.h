// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "hours/date_time.h"

namespace punchtally {

// A test name made of a case's text, so that each case can be picked out
// with --gtest_filter: letters and digits stay, every other byte becomes "_".
inline std::string case_name(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name;
  for (const char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// A moment as a test name: 2024_03_08_1600.
inline std::string case_name(DateTime moment) {
  using namespace std::chrono;
  const local_days date = floor<days>(moment);
  const year_month_day ymd{date};
  const hh_mm_ss time{moment - date};
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04d_%02u_%02u_%02ld%02ld", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()));
  return buf;
}

}  // namespace punchtally
