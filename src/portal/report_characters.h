#pragma once

#include <cstddef>
#include <string_view>

namespace punchtally {

// Character classes of report text, which is UTF-8. A byte that starts no
// whitespace or line-break character counts as a character of its own, so that
// text which is not valid UTF-8 still has one reading, whichever way it is
// scanned.

// Byte length of the whitespace character that starts at pos, or 0.
std::size_t whitespace_at(std::string_view text, std::size_t pos);

// Byte length of the whitespace character that ends just before end, or 0.
std::size_t whitespace_before(std::string_view text, std::size_t end);

// Byte length of the line break that starts at pos, or 0; a carriage return
// followed by a line feed is one break of two bytes.
std::size_t line_break_at(std::string_view text, std::size_t pos);

// The text without its leading and trailing whitespace.
std::string_view trim_whitespace(std::string_view text);

constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Whether text begins with, or contains, a phrase given in lower case, letters
// A to Z compared in any case.
bool starts_with_any_case(std::string_view text, std::string_view lower_phrase);
bool contains_any_case(std::string_view text, std::string_view lower_phrase);

// Position of the first occurrence at or after from of a phrase given in lower
// case, letters A to Z compared in any case; npos when there is none.
std::size_t find_any_case(std::string_view text, std::string_view lower_phrase, std::size_t from = 0);

}  // namespace punchtally
