// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/ascii.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

namespace punchtally {
namespace {

std::string lowered(std::string text) {
  for (char& c : text) c = lower_ascii(c);
  return text;
}

TEST(AnyCasePhrase, FindsWhatAPlainSearchOfTheLoweredTextFinds) {
  // The phrase aab makes a search that fails part way start again inside what it has read, as in
  // aaab.
  const char* const phrases[] = {"employee punch report for", "please verify", "aab", "a"};
  // The last listed byte, 0xc3, is outside ASCII; the terminating zero is kept out below by sizeof
  // alphabet - 1.
  const char alphabet[] = "aAbBeEpP ,.\xc3";
  std::mt19937 random(7);
  for (const char* phrase_text : phrases) {
    const AnyCasePhrase phrase(phrase_text);
    for (int i = 0; i < 2000; ++i) {
      std::string text;
      const std::size_t length = random() % 40;
      for (std::size_t k = 0; k < length; ++k) text += alphabet[random() % (sizeof alphabet - 1)];
      // Plant the phrase in mixed case now and then.
      if (random() % 2 == 0) {
        std::string planted = phrase_text;
        for (char& c : planted) {
          if (random() % 2 == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        text.insert(random() % (text.size() + 1), planted);
      }
      // The range includes text.size(), so searches from the very end and in empty text are
      // covered.
      const std::size_t from = random() % (text.size() + 1);
      EXPECT_EQ(phrase.find(text, from), lowered(text).find(phrase_text, from)) << text << " from " << from;
    }
  }
}

// The Kelvin sign literal is split because its last hex escape would otherwise take in the e and d
// that follow.
TEST(AsciiCase, ComparesOnlyLettersAToZInAnyCase) {
  EXPECT_TRUE(starts_with_any_case("EMPLOYEE TOTAL 6.75", "employee total"));
  EXPECT_FALSE(starts_with_any_case(" employee total", "employee total"));
  EXPECT_FALSE(starts_with_any_case("employee", "employee total"));
  // The Kelvin sign is no K.
  EXPECT_FALSE(AnyCasePhrase("auto-clocked out")
                   .found_in("Auto-cloc\xe2\x84\xaa"
                             "ed out"));
  EXPECT_TRUE(AnyCasePhrase("auto-clocked out").found_in("AUTO-CLOCKED OUT"));
}

// Every byte against the C library in its "C" locale, which knows only the
// letters A to Z and the digits 0 to 9; bytes from 128 up are neither.
TEST(AsciiClasses, AgreeWithTheCLibraryInTheCLocaleForEveryByte) {
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const bool ascii = byte < 128;
    SCOPED_TRACE(byte);
    // The ascii guard keeps the C library's answer for higher bytes out of the comparison,
    // whatever locale is set.
    EXPECT_EQ(is_ascii_upper(c), ascii && std::isupper(byte) != 0);
    EXPECT_EQ(is_ascii_letter(c), ascii && std::isalpha(byte) != 0);
    EXPECT_EQ(is_ascii_digit(c), ascii && std::isdigit(byte) != 0);
  }
  for (unsigned value = 0; value < 10; ++value) {
    EXPECT_TRUE(is_ascii_digit(ascii_digit(value)));
    EXPECT_EQ(ascii_digit_value(ascii_digit(value)), value);
    EXPECT_EQ(ascii_digit(value), std::to_string(value).front());
  }
}

}  // namespace
}  // namespace punchtally
