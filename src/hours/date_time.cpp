#include "hours/date_time.h"

#include <cstdio>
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

std::string date_time_text(DateTime moment) {
  using namespace std::chrono;
  const local_days day = floor<days>(moment);
  const year_month_day date(day);
  const hh_mm_ss<seconds> time(moment - day);
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld", static_cast<int>(date.year()),
                                   static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                   static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()));
  std::string result(text, static_cast<std::size_t>(length));
  if (time.seconds().count() != 0) {
    std::snprintf(text, sizeof text, ":%02ld", static_cast<long>(time.seconds().count()));
    result += text;
  }
  return result;
}

}  // namespace punchtally
