/*
 * Checks the shape of dates and money amounts by counting runs of ASCII digits, and converts plain
 * decimals to double. The checks look at form alone: 13/45/2024 counts as a long date here, so a
 * caller that needs a real day must test that itself.
 */
#include "portal/report_fields.h"

#include <charconv>
#include <limits>
#include <string>

#include "portal/report_characters.h"
#include "report/report_error.h"

namespace punchtally {

namespace {

std::size_t count_digits(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && is_ascii_digit(text[end])) ++end;
  return end - pos;
}

}  // namespace

// The year takes exactly four digits even when more follow: "8/5/20245" gives 8. That is enough
// for a date with text after it, while is_long_date compares 8 with the size 9 and refuses it.
std::size_t long_date_prefix_length(std::string_view text) {
  std::size_t pos = 0;
  for (int part = 0; part < 2; ++part) {
    const std::size_t digits = count_digits(text, pos);
    if (digits < 1 || digits > 2 || pos + digits == text.size() || text[pos + digits] != '/') return 0;
    pos += digits + 1;
  }
  return count_digits(text, pos) >= 4 ? pos + 4 : 0;
}

bool is_long_date(std::string_view text) {
  const std::size_t length = long_date_prefix_length(text);
  return length != 0 && length == text.size();
}

// "$12.50" passes, with two whole and two fraction digits making up the five characters after the
// sign. "12." and ".50" fail, as does any comma, which callers must take out first.
bool is_money_text(std::string_view text) {
  if (!text.empty() && text.front() == '$') text.remove_prefix(1);
  const std::size_t whole = count_digits(text, 0);
  if (whole == 0) return false;
  if (whole == text.size()) return true;
  if (text[whole] != '.') return false;
  const std::size_t fraction = count_digits(text, whole + 1);
  return fraction != 0 && whole + 1 + fraction == text.size();
}

double read_decimal(std::string_view text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars leaves value unchanged when the number is out of range, so the result is worked out
  // from the text instead.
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

}  // namespace punchtally
