#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace punchtally {

// Character classes of report text, which is UTF-8. A byte that starts no
// whitespace or line-break character counts as a character of its own, so that
// text which is not valid UTF-8 still has one reading, whichever way it is
// scanned.

constexpr bool is_single_byte_whitespace(unsigned char c) {
  return (c >= 0x09 && c <= 0x0d) || (c >= 0x1c && c <= 0x20);
}

// The cases of whitespace_at and whitespace_before that need more than the
// one byte next to the position.
std::size_t multibyte_whitespace_at(std::string_view text, std::size_t pos);
std::size_t multibyte_whitespace_before(std::string_view text, std::size_t end);

// Byte length of the whitespace character that starts at pos, or 0. Inline,
// because scans over long lines call it once a byte.
inline std::size_t whitespace_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  const auto c = static_cast<unsigned char>(text[pos]);
  if (c < 0x80) return is_single_byte_whitespace(c) ? 1 : 0;
  return multibyte_whitespace_at(text, pos);
}

// Byte length of the whitespace character that ends just before end, or 0.
inline std::size_t whitespace_before(std::string_view text, std::size_t end) {
  if (end == 0) return 0;
  const auto c = static_cast<unsigned char>(text[end - 1]);
  if (c < 0x80) return is_single_byte_whitespace(c) ? 1 : 0;
  return multibyte_whitespace_before(text, end);
}

// Byte length of the line break that starts at pos, or 0; a carriage return
// followed by a line feed is one break of two bytes.
std::size_t line_break_at(std::string_view text, std::size_t pos);

// The text without its leading and trailing whitespace.
std::string_view trim_whitespace(std::string_view text);

constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

constexpr char lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether text begins with a phrase given in lower case, letters A to Z
// compared in any case.
bool starts_with_any_case(std::string_view text, std::string_view lower_phrase);

// A phrase given in lower case, found in a text with letters A to Z compared
// in any case. The search skips ahead as far as the text's characters allow
// (Horspool's rule), since every report line is searched for several phrases.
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
  }

  std::string_view text() const { return phrase_; }

  // Position of the first occurrence at or after from; npos when there is none.
  std::size_t find(std::string_view text, std::size_t from = 0) const;

  bool found_in(std::string_view text) const { return find(text) != std::string_view::npos; }

 private:
  std::string_view phrase_;
  std::array<std::uint8_t, 256> shift_{};
};

}  // namespace punchtally
