// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_fields.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "report/report_error.h"
#include "text/decimal_figure.h"
#include "text/month_day_year.h"

namespace punchtally {

// A long date's numbers are not checked against the calendar until it is
// turned into a day text.
std::size_t long_date_prefix_length(std::string_view text) {
  const MonthDayYearReading reading = read_month_day_year(text, LONG_DATE_SHAPE);
  return reading.date ? reading.date->length : 0;
}

bool is_long_date(std::string_view text) {
  const std::size_t length = long_date_prefix_length(text);
  return length != 0 && length == text.size();
}

bool is_money_text(std::string_view text) {
  if (!text.empty() && text.front() == '$') text.remove_prefix(1);
  return is_decimal_figure(text);
}

std::string without_thousands_separators(std::string_view text) {
  std::string digits;
  digits.reserve(text.size());
  for (const char c : text) {
    if (c != ',') digits.push_back(c);
  }
  return digits;
}

double read_decimal(std::string_view text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Only digits and one point reach here: a non-zero digit before the point
    // makes the value too large, otherwise it is too small to tell from zero.
    for (const char c : text) {
      if (c == '.') break;
      if (c != '0') return std::numeric_limits<double>::infinity();
    }
    return 0.0;
  }
  if (error != std::errc() || end != text.data() + text.size()) {
    throw ReportError("Not a decimal number: " + std::string(text));
  }
  return value;
}

HoursFigure read_hours_figure(std::string_view text) {
  HoursFigure figure;
  figure.exact = exact_amount(text);
  // Below 2^53 the hundredths and 100 are exact doubles, and one division of
  // them rounds the exact quotient, the text's value, to the nearest double,
  // as reading the text does; it costs far less.
  constexpr std::int64_t EXACT_IN_A_DOUBLE = std::int64_t{1} << 53;
  if (figure.exact && figure.exact->hundredths() < EXACT_IN_A_DOUBLE) {
    figure.value = static_cast<double>(figure.exact->hundredths()) / 100.0;
  } else {
    figure.value = read_decimal(text);
  }
  return figure;
}

}  // namespace punchtally
