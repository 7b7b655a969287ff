/*
 * Recognises whitespace and line breaks in UTF-8 report text, and finds lower-case phrases in it
 * with the letters A to Z in any case. The functions that look at one position answer with a byte
 * length, 0 meaning no match, so a caller steps over a character by adding or subtracting the
 * result. Trimming works that way from both ends, through the inline checks that come here only
 * for bytes of 0x80 and above.
 */
#include "portal/report_characters.h"

namespace punchtally {

namespace {

constexpr unsigned char byte_at(std::string_view text, std::size_t pos) {
  return static_cast<unsigned char>(text[pos]);
}

// The encodings of U+0085 and U+00A0 share their first byte.
constexpr bool is_two_byte_whitespace(unsigned char c0, unsigned char c1) {
  return c0 == 0xc2 && (c1 == 0x85 || c1 == 0xa0);
}

// U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
constexpr bool is_three_byte_whitespace(unsigned char c0, unsigned char c1, unsigned char c2) {
  switch (c0) {
    case 0xe1:
      return c1 == 0x9a && c2 == 0x80;
    case 0xe2:
      if (c1 == 0x80) return (c2 >= 0x80 && c2 <= 0x8a) || c2 == 0xa8 || c2 == 0xa9 || c2 == 0xaf;
      return c1 == 0x81 && c2 == 0x9f;
    case 0xe3:
      return c1 == 0x80 && c2 == 0x80;
    default:
      return false;
  }
}

// The caller makes sure that the whole phrase fits at pos. Only the text is folded, so a capital
// in lower_phrase would never match.
bool equal_any_case_at(std::string_view text, std::size_t pos, std::string_view lower_phrase) {
  for (std::size_t i = 0; i < lower_phrase.size(); ++i) {
    if (lower_ascii(text[pos + i]) != lower_phrase[i]) return false;
  }
  return true;
}

}  // namespace

// Needs pos inside the text, since the first byte is read unchecked. The tests of left keep a
// sequence cut off by the end, such as a final lone 0xc2, from being read past it; it yields 0.
std::size_t multibyte_whitespace_at(std::string_view text, std::size_t pos) {
  const std::size_t left = text.size() - pos;
  const unsigned char c0 = byte_at(text, pos);
  if (left >= 2 && is_two_byte_whitespace(c0, byte_at(text, pos + 1))) return 2;
  if (left >= 3 && is_three_byte_whitespace(c0, byte_at(text, pos + 1), byte_at(text, pos + 2))) return 3;
  return 0;
}

std::size_t multibyte_whitespace_before(std::string_view text, std::size_t end) {
  const unsigned char last = byte_at(text, end - 1);
  // No whitespace encoding is a suffix of another, so at most one of these fits.
  if (end >= 2 && is_two_byte_whitespace(byte_at(text, end - 2), last)) return 2;
  if (end >= 3 && is_three_byte_whitespace(byte_at(text, end - 3), byte_at(text, end - 2), last)) return 3;
  return 0;
}

std::size_t line_break_at(std::string_view text, std::size_t pos) {
  const std::size_t left = text.size() - pos;
  if (left == 0) return 0;
  const unsigned char c0 = byte_at(text, pos);
  if (c0 == '\r') return (left >= 2 && text[pos + 1] == '\n') ? 2 : 1;
  // Tab and 0x1f are whitespace to whitespace_at but end no line, so they are absent here.
  if ((c0 >= 0x0a && c0 <= 0x0c) || (c0 >= 0x1c && c0 <= 0x1e)) return 1;
  if (left >= 2 && c0 == 0xc2 && byte_at(text, pos + 1) == 0x85) return 2;
  if (left >= 3 && c0 == 0xe2 && byte_at(text, pos + 1) == 0x80) {
    const unsigned char c2 = byte_at(text, pos + 2);
    if (c2 == 0xa8 || c2 == 0xa9) return 3;
  }
  return 0;
}

std::string_view trim_whitespace(std::string_view text) {
  std::size_t begin = 0;
  while (const std::size_t n = whitespace_at(text, begin)) begin += n;
  std::size_t end = text.size();
  // For text that is all whitespace, begin has already reached the end, and the result is an empty
  // view.
  while (end > begin) {
    const std::size_t n = whitespace_before(text, end);
    if (n == 0) break;
    end -= n;
  }
  return text.substr(begin, end - begin);
}

bool starts_with_any_case(std::string_view text, std::string_view lower_phrase) {
  return text.size() >= lower_phrase.size() && equal_any_case_at(text, 0, lower_phrase);
}

std::size_t AnyCasePhrase::find(std::string_view text, std::size_t from) const {
  const std::size_t n = phrase_.size();
  const char last = phrase_[n - 1];
  // Finding "abc" in "xxaBC": at 0 the window ends on 'a', which shifts by 2; at 2 it ends on 'C',
  // and the comparison succeeds. The shift is at least 1 because the table leaves out the phrase's
  // last character, so the loop always advances.
  for (std::size_t pos = from; pos + n <= text.size();) {
    const char c = text[pos + n - 1];
    if (lower_ascii(c) == last && equal_any_case_at(text, pos, phrase_)) return pos;
    pos += shift_[static_cast<unsigned char>(c)];
  }
  return std::string_view::npos;
}

}  // namespace punchtally
