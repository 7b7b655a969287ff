// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/date_forms.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "text/month_day_year.h"

namespace punchtally {

namespace {

using namespace std::chrono;

// The fields of a moment, and a text written digit by digit into a buffer:
// a long audit writes two dates per line.
class DateWriter {
 public:
  // floor goes to the earlier midnight even for moments before 1970, where a truncating cast would
  // go to the later one, so time_ is never negative and stays below 24 hours.
  explicit DateWriter(DateTime moment) : day_(floor<days>(moment)), date_(day_), time_(moment - DateTime(day_)) {}

  DateWriter& year(int width) { return number(static_cast<int>(date_.year()), width); }
  // The width of 2 keeps the leading zero: 2005 gives 5 and is written "05".
  DateWriter& year_in_century() { return number(static_cast<int>(date_.year()) % 100, 2); }
  DateWriter& month(int width) { return number(static_cast<unsigned>(date_.month()), width); }
  DateWriter& day(int width) { return number(static_cast<unsigned>(date_.day()), width); }
  DateWriter& report_date() { return month(2).mark('-').day(2).mark('-').year(4); }
  DateWriter& short_date() { return month(2).mark('/').day(2).mark('/').year_in_century(); }
  // iso_encoding runs from 1 for Monday to 7 for Sunday, so the table is indexed from Monday at 0.
  // The type is written in full because this method's own name hides it here.
  DateWriter& weekday() { return text(WEEKDAY_ABBREVIATIONS[std::chrono::weekday(day_).iso_encoding() - 1]); }
  // Hours and minutes, and the seconds when there are any or always.
  DateWriter& clock(bool always_seconds) {
    number(time_.hours().count(), 2).mark(':').number(time_.minutes().count(), 2);
    if (always_seconds || time_.seconds().count() != 0) mark(':').number(time_.seconds().count(), 2);
    return *this;
  }
  // Nothing checks the room left in text_, so a new or longer form has to fit its 40 characters.
  DateWriter& mark(char c) {
    text_[size_++] = c;
    return *this;
  }

  // text_ has no terminating null and is unset beyond size_, so the length must be passed along.
  std::string str() const { return std::string(text_, size_); }
  void append_to(std::string& out) const { out.append(text_, size_); }

 private:
  // In at least width digits, with leading zeros.
  DateWriter& number(long value, int width) {
    // Counts the digits first because they are filled in from the right. For 7 in width 2 the
    // count of 1 is raised to 2, then '7' goes to place 1 and '0' to place 0. Width is only a
    // minimum: a five-digit year in width 4 keeps all its digits. The value must not be negative,
    // as value % 10 would then not name a digit.
    int count = 1;
    for (long rest = value / 10; rest != 0; rest /= 10) ++count;
    if (count < width) count = width;
    for (int place = count - 1; place >= 0; --place) {
      text_[size_ + static_cast<std::size_t>(place)] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
    size_ += static_cast<std::size_t>(count);
    return *this;
  }
  DateWriter& text(std::string_view piece) {
    for (const char c : piece) text_[size_++] = c;
    return *this;
  }

  // Members are initialized in the order they are declared, and date_ and time_ are both worked
  // out from day_, so day_ must stay first.
  local_days day_;
  year_month_day date_;
  hh_mm_ss<seconds> time_;
  char text_[40];
  std::size_t size_ = 0;
};

}  // namespace

// A day converts to its midnight, so the date-only forms share the writer and simply never ask for
// the clock.
std::string report_date_text(local_days day) { return DateWriter(DateTime(day)).report_date().str(); }

std::string date_input_text(local_days day) {
  return DateWriter(DateTime(day)).year(4).mark('-').month(2).mark('-').day(2).str();
}

std::string long_date_text(local_days day) {
  return DateWriter(DateTime(day)).month(1).mark('/').day(1).mark('/').year(4).str();
}

std::string short_date_text(local_days day) { return DateWriter(DateTime(day)).short_date().str(); }

std::string day_text(local_days day) { return DateWriter(DateTime(day)).weekday().mark(' ').short_date().str(); }

std::string stamp_text(DateTime moment) { return DateWriter(moment).report_date().mark(' ').clock(true).str(); }

std::string moment_text(DateTime moment) {
  return DateWriter(moment).weekday().mark(' ').month(2).mark('/').day(2).mark(' ').clock(false).str();
}

std::string weekday_clock_text(weekday day, hours hour) {
  static constexpr std::array<std::string_view, 7> DAY_NAMES{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                             "Friday", "Saturday", "Sunday"};
  // Hours 0 and 12 both leave remainder 0 and are shown as 12: 0 gives "12:00 AM", 12 gives "12:00
  // PM" and 16 gives "4:00 PM". The hour is expected to be from 0 to 23.
  const long on_the_clock = hour.count() % 12 == 0 ? 12 : hour.count() % 12;
  return std::string(DAY_NAMES[day.iso_encoding() - 1]) + " " + std::to_string(on_the_clock) + ":00 " +
         (hour.count() < 12 ? "AM" : "PM");
}

void append_date_time_text(std::string& out, DateTime moment) {
  DateWriter(moment).year(4).mark('-').month(2).mark('-').day(2).mark(' ').clock(false).append_to(out);
}

}  // namespace punchtally
