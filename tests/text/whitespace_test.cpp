// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/whitespace.h"

#include <gtest/gtest.h>

#include <string>

#include "listed_characters.h"

namespace punchtally {
namespace {

using testing::listed_line_break;
using testing::listed_whitespace;
using testing::utf8;

// Every Unicode scalar value, encoded, between other characters on both sides.
TEST(Whitespace, IsExactlyTheListedCharactersWhereverTheyStand) {
  for (char32_t c = 0; c <= 0x10ffff; ++c) {
    // Surrogates have no valid UTF-8 form, so they are left out here.
    if (c >= 0xd800 && c <= 0xdfff) continue;
    const std::string encoded = utf8(c);
    const std::string text = "a" + encoded + "b";
    // A length of 0 means no whitespace at that place; otherwise the whole encoding counts, such
    // as 3 bytes for U+3000.
    const std::size_t expected = listed_whitespace(c) ? encoded.size() : 0;
    ASSERT_EQ(is_whitespace(c), listed_whitespace(c)) << std::hex << static_cast<unsigned long>(c);
    ASSERT_EQ(whitespace_at(text, 1), expected) << std::hex << static_cast<unsigned long>(c);
    // The backward reader takes the position just after the character, here the index of "b".
    ASSERT_EQ(whitespace_before(text, 1 + encoded.size()), expected) << std::hex << static_cast<unsigned long>(c);
    ASSERT_EQ(is_line_break(c), listed_line_break(c)) << std::hex << static_cast<unsigned long>(c);
    // Worked out apart from the whitespace length, since some whitespace breaks no line: 0x1f and
    // the plain space are examples.
    const std::size_t break_length = listed_line_break(c) ? encoded.size() : 0;
    ASSERT_EQ(line_break_at(text, 1), break_length) << std::hex << static_cast<unsigned long>(c);
  }
}

// Only the order CR, LF joins into one break of 2 bytes. In the reverse order the line feed counts
// alone, and a carriage return that ends the text is a break of 1.
TEST(Whitespace, CountsACarriageReturnAndLineFeedAsOneBreak) {
  EXPECT_EQ(line_break_at("a\r\nb", 1), 2u);
  EXPECT_EQ(line_break_at("a\n\rb", 1), 1u);
  EXPECT_EQ(line_break_at("a\r", 1), 1u);
}

struct BrokenCase {
  std::string name;
  std::string text;
};

class BrokenUtf8 : public ::testing::TestWithParam<BrokenCase> {};

// Pieces of whitespace encodings, and their bytes in the wrong frame, are no
// whitespace from either side.
TEST_P(BrokenUtf8, IsNeitherWhitespaceNorBreak) {
  const std::string& text = GetParam().text;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    EXPECT_EQ(whitespace_at(text, pos), 0u) << pos;
    EXPECT_EQ(line_break_at(text, pos), 0u) << pos;
  }
  // Runs up to and including the text's size, as an end position may lie behind the last byte; end
  // 0 has nothing before it and must give 0.
  for (std::size_t end = 0; end <= text.size(); ++end) EXPECT_EQ(whitespace_before(text, end), 0u) << end;
  EXPECT_EQ(trim_whitespace(text), text);
}

// The lone byte a0 equals the code point of the no-break space but is not its encoding. The
// overlong forms c0 a0 and e0 82 a0 would decode to U+0020 and U+00A0 if the length rule were not
// kept.
INSTANTIATE_TEST_SUITE_P(
    Pieces, BrokenUtf8,
    ::testing::Values(BrokenCase{"CutNoBreakSpace", "\xc2"}, BrokenCase{"LoneContinuation", "\xa0"},
                      BrokenCase{"CutNarrowNoBreakSpace", "\xe2\x80"}, BrokenCase{"NarrowNoBreakSpaceTail", "\x80\xaf"},
                      BrokenCase{"OverlongSpace", "\xc0\xa0"}, BrokenCase{"OverlongNoBreakSpace", "\xe0\x82\xa0"},
                      BrokenCase{"CutBeforeLetter", "\xe2\x80x"},
                      BrokenCase{"ExtraContinuationFront", "x\x80\x80\xaf"}),
    [](const auto& case_info) { return case_info.param.name; });

TEST(Whitespace, TrimsEveryListedCharacterFromBothEnds) {
  std::string all;
  // 0x3000 is the highest listed character, so the loop gathers the complete list.
  for (char32_t c = 0; c <= 0x3000; ++c) {
    if (listed_whitespace(c)) all += utf8(c);
  }
  // The run between the letters must survive, as trimming works on the ends alone.
  EXPECT_EQ(trim_whitespace(all + "a" + all + "b" + all), "a" + all + "b");
  EXPECT_EQ(trim_whitespace(all), "");
  // The run is measured in bytes, not characters, and stops at the "x".
  EXPECT_EQ(whitespace_run_at(all + "x", 0), all.size());
}

}  // namespace
}  // namespace punchtally
