// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace punchtally {

// Digits and letter case as the program's texts use them: only 0 to 9 are
// digits, and only the letters A to Z have a case, whatever the locale.

constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Only A to Z and a to z are letters.
constexpr bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr bool is_ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }

constexpr unsigned ascii_digit_value(char c) { return static_cast<unsigned>(c - '0'); }

// The digit that writes value, which must lie in [0, 9].
constexpr char ascii_digit(unsigned value) { return static_cast<char>('0' + value); }

constexpr char lower_ascii(char c) { return is_ascii_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with A to Z written as a to z; every other byte as it was.
std::string lower_ascii(std::string_view text);

// Length of the run of digits that starts at pos, counted up to limit + 1 at
// most, so that a run longer than the limit shows as such without scanning
// all of it.
// Inline, because the readers of dates and clocks ask it for every number.
inline std::size_t ascii_digit_run(std::string_view text, std::size_t pos,
                                   std::size_t limit = std::string_view::npos - 1) {
  std::size_t length = 0;
  while (pos + length < text.size() && length <= limit && is_ascii_digit(text[pos + length])) ++length;
  return length;
}

// Length of the run of bytes 0x20 to 0x7f (ASCII but for the controls below
// the blank) that starts at pos. Eight bytes at a time, because report text
// is nearly all such bytes and every line is scanned for the few others.
inline std::size_t plain_ascii_run(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t BLANKS = 0x2020202020202020u;
  constexpr std::uint64_t HIGH_BITS = 0x8080808080808080u;
  std::size_t end = pos;
  while (text.size() - end >= 8) {
    std::uint64_t block = 0;
    std::memcpy(&block, text.data() + end, 8);
    // A byte below the blank borrows into its high bit; one above 0x7f has it.
    if (((block - BLANKS) | block) & HIGH_BITS) break;
    end += 8;
  }
  while (end < text.size()) {
    const auto c = static_cast<unsigned char>(text[end]);
    if (c < 0x20 || c >= 0x80) break;
    ++end;
  }
  return end - pos;
}

// A number written as a run of digits of a length in [min_digits,
// max_digits], whose value lies in [min_value, max_value].
struct NumberForm {
  std::size_t min_digits = 1;
  std::size_t max_digits = 2;
  unsigned min_value = 0;
  unsigned max_value = 9999;
};

// Reads a number of that form at pos and moves pos past it; none, pos
// unchanged, when the text there does not fit. The number must be a whole run
// of digits ("123" holds no number of at most two digits) unless may_run_on,
// which takes the first max_digits digits of a longer run.
inline std::optional<unsigned> read_ascii_number(std::string_view text, std::size_t& pos, const NumberForm& form,
                                                 bool may_run_on = false) {
  const std::size_t run = ascii_digit_run(text, pos, form.max_digits);
  if (run < form.min_digits || (run > form.max_digits && !may_run_on)) return std::nullopt;
  const std::size_t used = run < form.max_digits ? run : form.max_digits;
  unsigned value = 0;
  for (std::size_t i = 0; i < used; ++i) value = value * 10 + ascii_digit_value(text[pos + i]);
  if (value < form.min_value || value > form.max_value) return std::nullopt;
  pos += used;
  return value;
}

// Whether text begins with a phrase given in lower case, letters A to Z
// compared in any case.
bool starts_with_any_case(std::string_view text, std::string_view lower_phrase);

// A phrase given in lower case, found in a text with letters A to Z compared
// in any case. The search skips ahead as far as the text's characters allow
// (Horspool's rule), since many long texts are searched for several phrases.
class AnyCasePhrase {
 public:
  // The phrase must hold between 1 and 255 characters and outlive the object.
  constexpr explicit AnyCasePhrase(std::string_view lower_phrase) : phrase_(lower_phrase) {
    const std::size_t n = phrase_.size();
    shift_.fill(static_cast<std::uint8_t>(n));
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const char c = phrase_[i];
      const auto distance = static_cast<std::uint8_t>(n - 1 - i);
      shift_[static_cast<unsigned char>(c)] = distance;
      if (c >= 'a' && c <= 'z') shift_[static_cast<unsigned char>(c - 'a' + 'A')] = distance;
    }
    skip_ = shift_;
    const char last = phrase_[n - 1];
    skip_[static_cast<unsigned char>(last)] = 0;
    if (last >= 'a' && last <= 'z') skip_[static_cast<unsigned char>(last - 'a' + 'A')] = 0;
  }

  std::string_view text() const { return phrase_; }

  // Position of the first occurrence at or after from; npos when there is none.
  std::size_t find(std::string_view text, std::size_t from = 0) const;

  bool found_in(std::string_view text) const { return find(text) != std::string_view::npos; }

 private:
  std::string_view phrase_;
  std::array<std::uint8_t, 256> shift_{};
  // The same, but 0 for the phrase's last character: the search skips on
  // until a window ends in it, with one test a step.
  std::array<std::uint8_t, 256> skip_{};
};

}  // namespace punchtally
