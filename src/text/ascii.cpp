/*
 * Compares, searches and reads numbers in text byte by byte, with ASCII rules only. The number
 * reader builds on the digit run, and the prefix test and the phrase search share one comparison
 * that expects a lower-case phrase.
 */
#include "text/ascii.h"

#include <algorithm>

namespace punchtally {

namespace {

// The caller makes sure that the phrase fits in text at pos; no bound is checked here.
bool equal_any_case_at(std::string_view text, std::size_t pos, std::string_view lower_phrase) {
  for (std::size_t i = 0; i < lower_phrase.size(); ++i) {
    if (lower_ascii(text[pos + i]) != lower_phrase[i]) return false;
  }
  return true;
}

}  // namespace

std::string lower_ascii(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](char c) { return lower_ascii(c); });
  return lowered;
}

std::size_t ascii_digit_run(std::string_view text, std::size_t pos, std::size_t limit) {
  std::size_t length = 0;
  while (pos + length < text.size() && length <= limit && is_ascii_digit(text[pos + length])) ++length;
  return length;
}

std::optional<unsigned> read_ascii_number(std::string_view text, std::size_t& pos, const NumberForm& form,
                                          bool may_run_on) {
  const std::size_t run = ascii_digit_run(text, pos, form.max_digits);
  // With max_digits 4, "20245" has a run of 5: it is refused, or read as 2024 when may_run_on is
  // set.
  if (run < form.min_digits || (run > form.max_digits && !may_run_on)) return std::nullopt;
  const std::size_t used = std::min(run, form.max_digits);
  unsigned value = 0;
  for (std::size_t i = 0; i < used; ++i) value = value * 10 + ascii_digit_value(text[pos + i]);
  if (value < form.min_value || value > form.max_value) return std::nullopt;
  pos += used;
  return value;
}

bool starts_with_any_case(std::string_view text, std::string_view lower_phrase) {
  return text.size() >= lower_phrase.size() && equal_any_case_at(text, 0, lower_phrase);
}

std::size_t AnyCasePhrase::find(std::string_view text, std::size_t from) const {
  const std::size_t n = phrase_.size();
  const char last = phrase_[n - 1];
  for (std::size_t pos = from; pos + n <= text.size();) {
    const char c = text[pos + n - 1];
    if (lower_ascii(c) == last && equal_any_case_at(text, pos, phrase_)) return pos;
    // The step depends on the window's last character. For "note:" in "my note:", the first window
    // ends in "o", which moves it by 3, right onto the match. No step is 0, so the loop ends.
    pos += shift_[static_cast<unsigned char>(c)];
  }
  return std::string_view::npos;
}

}  // namespace punchtally
