#include "hours/date_time.h"

#include <string>

#include "error/value_error.h"

namespace punchtally {

DateTime make_date_time(int year, unsigned month, unsigned day, int hour, int minute, int second) {
  using namespace std::chrono;
  // The calendar types keep only a few bits of each field, so range-check
  // first: month 259 must not pass as March.
  const bool fields_in_range = year >= -32767 && year <= 32767 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
  const year_month_day ymd{std::chrono::year{fields_in_range ? year : 0},
                           std::chrono::month{fields_in_range ? month : 1},
                           std::chrono::day{fields_in_range ? day : 1}};
  if (!fields_in_range || !ymd.ok()) {
    throw ValueError("the date " + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                     " does not exist in the calendar");
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw ValueError("the time of day " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                     std::to_string(second) + " does not exist");
  }
  return DateTime{local_days{ymd}} + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace punchtally
