// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/generated_stamp.h"

#include <cstdio>
#include <ctime>

namespace punchtally {

std::string format_generated_stamp(DateTime local_time) {
  const auto day = std::chrono::floor<std::chrono::days>(local_time);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(local_time - day);
  char text[32];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

DateTime local_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                         std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                         std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  return DateTime(std::chrono::local_days(date)) + std::chrono::hours(local.tm_hour) +
         std::chrono::minutes(local.tm_min) + std::chrono::seconds(local.tm_sec);
}

}  // namespace punchtally
