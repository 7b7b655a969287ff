// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/date_time.h"

#include <string>

#include "error/value_error.h"
#include "text/month_day_year.h"

namespace punchtally {

DateTime make_date_time(int year, unsigned month, unsigned day, int hour, int minute, int second) {
  using namespace std::chrono;
  if (!is_calendar_date(year, month, day)) {
    throw ValueError("the date " + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                     " does not exist in the calendar");
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw ValueError("the time of day " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                     std::to_string(second) + " does not exist");
  }
  const year_month_day ymd{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
  return DateTime{local_days{ymd}} + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace punchtally
