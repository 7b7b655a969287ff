#include "hours/date_time.h"

#include <string>

#include "hours/value_error.h"

namespace punchtally {

DateTime make_date_time(int year, unsigned month, unsigned day, int hour, int minute, int second) {
  using namespace std::chrono;
  const year_month_day ymd{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
  if (year < -32767 || year > 32767 || !ymd.ok()) {
    throw ValueError("date does not exist: year " + std::to_string(year) + ", month " + std::to_string(month) +
                     ", day " + std::to_string(day));
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw ValueError("time of day out of range: " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                     std::to_string(second));
  }
  return DateTime{local_days{ymd}} + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace punchtally
