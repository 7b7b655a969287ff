#include "hours/report_date.h"

#include <chrono>
#include <string>

#include "error/value_error.h"
#include "hours/quoted.h"

namespace punchtally {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads min_digits to max_digits digits at pos, then expects the separator
// (or the end when separator is '\0').
bool read_number(std::string_view text, std::size_t& pos, std::size_t min_digits, std::size_t max_digits,
                 char separator, unsigned& value) {
  std::size_t count = 0;
  value = 0;
  while (pos < text.size() && is_digit(text[pos]) && count < max_digits) {
    value = value * 10 + static_cast<unsigned>(text[pos] - '0');
    ++pos;
    ++count;
  }
  if (count < min_digits) return false;
  if (separator == '\0') return pos == text.size();
  if (pos == text.size() || text[pos] != separator) return false;
  ++pos;
  return true;
}

}  // namespace

void validate_report_date(std::string_view text, std::string_view which) {
  std::size_t pos = 0;
  unsigned month = 0;
  unsigned day = 0;
  unsigned year = 0;
  if (!read_number(text, pos, 1, 2, '-', month) || !read_number(text, pos, 1, 2, '-', day) ||
      !read_number(text, pos, 4, 4, '\0', year)) {
    throw ValueError(std::string(which) + " must be MM-DD-YYYY: " + detail::quoted(text));
  }
  if (month < 1 || month > 12) {
    throw ValueError(std::string(which) + " has no month " + std::to_string(month) + ": " + detail::quoted(text));
  }
  // Year 0 is no year of the calendar the dates are written in.
  const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(year)}, std::chrono::month{month},
                                         std::chrono::day{day}};
  if (year == 0 || !date.ok()) {
    throw ValueError(std::string(which) + " is not a calendar date: " + detail::quoted(text));
  }
}

}  // namespace punchtally
