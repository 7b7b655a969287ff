// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours/date_time.h"

#include <string>

namespace punchtally {

void append_date_time_text(std::string& out, DateTime moment) {
  using namespace std::chrono;
  const local_days day = floor<days>(moment);
  const year_month_day date(day);
  const hh_mm_ss<seconds> time(moment - day);
  // Written digit by digit: a long audit writes two of these per line.
  char text[24];
  char* end = text;
  const auto digits = [&end](long value, int width) {
    for (int place = width - 1; place >= 0; --place) {
      end[place] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
    end += width;
  };
  digits(static_cast<int>(date.year()), 4);
  *end++ = '-';
  digits(static_cast<unsigned>(date.month()), 2);
  *end++ = '-';
  digits(static_cast<unsigned>(date.day()), 2);
  *end++ = ' ';
  digits(time.hours().count(), 2);
  *end++ = ':';
  digits(time.minutes().count(), 2);
  if (time.seconds().count() != 0) {
    *end++ = ':';
    digits(time.seconds().count(), 2);
  }
  out.append(text, end);
}

}  // namespace punchtally
