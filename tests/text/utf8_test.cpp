// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "listed_characters.h"

namespace punchtally {
namespace {

using testing::utf8;

// Reads each character forward from its first byte and backward from its end, and expects the same
// code point both ways. The one-byte neighbours fix the positions: for U+20AC the text has 5
// bytes, the character starts at 1, ends at 4 and is 3 long.
TEST(Utf8, DecodesEveryScalarValueFromBothEnds) {
  for (char32_t c = 0; c <= 0x10ffff; ++c) {
    // Surrogates are not scalar values; the encoder would still write three bytes for them, which
    // the decoder must refuse.
    if (c >= 0xd800 && c <= 0xdfff) continue;
    const std::string text = "x" + utf8(c) + "y";
    const auto at = utf8_character_at(text, 1);
    ASSERT_TRUE(at.has_value()) << std::hex << static_cast<unsigned long>(c);
    ASSERT_EQ(at->code_point, c);
    ASSERT_EQ(at->length, text.size() - 2);
    const auto before = utf8_character_before(text, text.size() - 1);
    ASSERT_TRUE(before.has_value()) << std::hex << static_cast<unsigned long>(c);
    ASSERT_EQ(before->code_point, c);
    ASSERT_FALSE(first_invalid_utf8(text).has_value());
  }
}

struct IllFormed {
  std::string name;
  std::string text;  // ill-formed from its first byte on
};

class IllFormedUtf8 : public ::testing::TestWithParam<IllFormed> {};

TEST_P(IllFormedUtf8, IsNoCharacterAndIsFoundWhereItStarts) {
  const std::string& text = GetParam().text;
  EXPECT_FALSE(utf8_character_at(text, 0).has_value());
  // Reading backward from the end must not accept the bad tail either.
  EXPECT_FALSE(utf8_character_before(text, text.size()).has_value());
  // Behind 20 ASCII bytes, so that the eight-at-a-time pass runs first.
  EXPECT_EQ(first_invalid_utf8(std::string(20, 'a') + text + "bc"), 20u);
}

// Several cases sit right beside a valid range: e0 9f bf would be U+07FF in one byte too many, and
// f4 90 80 80 would be 0x110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Forms, IllFormedUtf8,
    ::testing::Values(IllFormed{"LoneContinuation", "\x80"}, IllFormed{"TwoByteLeadAlone", "\xc3"},
                      IllFormed{"OverlongTwoBytes", "\xc1\xbf"}, IllFormed{"OverlongThreeBytes", "\xe0\x9f\xbf"},
                      IllFormed{"OverlongFourBytes", "\xf0\x8f\xbf\xbf"}, IllFormed{"Surrogate", "\xed\xa0\x80"},
                      IllFormed{"LastSurrogate", "\xed\xbf\xbf"}, IllFormed{"AboveUnicode", "\xf4\x90\x80\x80"},
                      IllFormed{"LeadF5", "\xf5\x80\x80\x80"}, IllFormed{"ByteFF", "\xff"},
                      IllFormed{"CutThreeBytes", "\xe2\x82"}, IllFormed{"CutFourBytes", "\xf0\x9f\x98"},
                      IllFormed{"AsciiInsideSequence", "\xe2\x41\x82"}),
    [](const auto& case_info) { return case_info.param.name; });

TEST(Utf8, CutsOnlyBetweenCharacters) {
  const std::string text = "ab" + utf8(0xe9) + utf8(0x20ac) + utf8(0x1f600);  // 2 + 2 + 3 + 4 bytes
  // Indexed by the byte limit. A limit of 3 falls inside the two-byte character and gives 2; a
  // limit of 12 exceeds the 11 bytes and gives the whole text.
  const std::size_t expected[] = {0, 1, 2, 2, 4, 4, 4, 7, 7, 7, 7, 11, 11};
  for (std::size_t max = 0; max <= 12; ++max) EXPECT_EQ(utf8_prefix(text, max).size(), expected[max]) << max;
}

}  // namespace
}  // namespace punchtally
