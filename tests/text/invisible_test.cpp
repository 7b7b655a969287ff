// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/invisible.h"

#include <gtest/gtest.h>

#include <string>

#include "listed_characters.h"

namespace punchtally {
namespace {

using testing::utf8;

// Holds the code under test to a list written out by hand: the tests compare both lookups with it
// for every scalar value, then try damaged UTF-8 and the written-out form. The list is spelled
// character by character, so a gap shows: U+2065 is absent and must not count as invisible.
bool listed_invisible(char32_t c) {
  return c == U'\u00ad' || c == U'\u061c' || c == U'\u180e' || c == U'\u200b' || c == U'\u200c' || c == U'\u200d' ||
         c == U'\u200e' || c == U'\u200f' || c == U'\u202a' || c == U'\u202b' || c == U'\u202c' || c == U'\u202d' ||
         c == U'\u202e' || c == U'\u2060' || c == U'\u2061' || c == U'\u2062' || c == U'\u2063' || c == U'\u2064' ||
         c == U'\u2066' || c == U'\u2067' || c == U'\u2068' || c == U'\u2069' || c == U'\u206a' || c == U'\u206b' ||
         c == U'\u206c' || c == U'\u206d' || c == U'\u206e' || c == U'\u206f' || c == U'\ufeff';
}

// Every Unicode scalar value, encoded, between other characters.
TEST(Invisible, IsExactlyTheListedCharactersWhereverTheyStand) {
  for (char32_t c = 0; c <= 0x10ffff; ++c) {
    // Surrogates are no scalar values and have no valid UTF-8 form.
    if (c >= 0xd800 && c <= 0xdfff) continue;
    const std::string encoded = utf8(c);
    // A hit is told by its length in bytes: 2 for U+00AD, 3 for U+200B, and 0 for no hit.
    const std::size_t expected = listed_invisible(c) ? encoded.size() : 0;
    // ASSERT ends the test at the first mismatch, which spares a flood of failures over more than
    // a million values.
    ASSERT_EQ(is_invisible_format(c), listed_invisible(c)) << std::hex << static_cast<unsigned long>(c);
    ASSERT_EQ(invisible_format_at("a" + encoded + "b", 1), expected) << std::hex << static_cast<unsigned long>(c);
  }
}

TEST(Invisible, IsNoneInBrokenOrCutText) {
  EXPECT_EQ(invisible_format_at("\xE2\x80", 0), 0u);      // a zero-width space cut short
  EXPECT_EQ(invisible_format_at("\xEF\xBB", 0), 0u);      // a byte order mark cut short
  EXPECT_EQ(invisible_format_at("\x80\x8B", 0), 0u);      // a tail alone
  EXPECT_EQ(invisible_format_at("\xE2\x80\x8B", 3), 0u);  // past the end
}

TEST(Invisible, IsWrittenOutWhereItStandsAndNothingElseChanges) {
  EXPECT_EQ(with_invisible_shown("9:00\u200b AM"), "9:00<U+200B> AM");
  EXPECT_EQ(with_invisible_shown("\ufeffDoe, Mary\u202e 8.00\u00ad"), "<U+FEFF>Doe, Mary<U+202E> 8.00<U+00AD>");
  // Visible letters beyond ASCII, the no-break space, the en dash and bytes that are not valid
  // UTF-8 must all come back unchanged.
  EXPECT_EQ(with_invisible_shown("Nguy\u1ec5n,\u00a0Th\u1ecb \u2013 \xff\xe2\x80"),
            "Nguy\u1ec5n,\u00a0Th\u1ecb \u2013 \xff\xe2\x80");
  EXPECT_EQ(with_invisible_shown(""), "");
}

}  // namespace
}  // namespace punchtally
