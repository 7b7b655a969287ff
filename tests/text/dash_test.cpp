// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/dash.h"

#include <gtest/gtest.h>

#include <string>

#include "listed_characters.h"

namespace punchtally {
namespace {

using testing::utf8;

bool listed_dash(char32_t c) {
  return c == U'-' || c == U'\u2010' || c == U'\u2011' || c == U'\u2012' || c == U'\u2013' || c == U'\u2014' ||
         c == U'\u2015' || c == U'\u2212';
}

// Every Unicode scalar value, encoded, between other characters.
TEST(Dash, IsExactlyTheListedCharactersWhereverTheyStand) {
  for (char32_t c = 0; c <= 0x10ffff; ++c) {
    if (c >= 0xd800 && c <= 0xdfff) continue;
    const std::string encoded = utf8(c);
    const std::size_t expected = listed_dash(c) ? encoded.size() : 0;
    ASSERT_EQ(dash_at("a" + encoded + "b", 1), expected) << std::hex << static_cast<unsigned long>(c);
  }
}

TEST(Dash, IsNoneInBrokenOrCutText) {
  EXPECT_EQ(dash_at("\xE2\x80", 0), 0u);  // an en dash cut short
  EXPECT_EQ(dash_at("\xC0\xAD", 0), 0u);  // an overlong hyphen-minus
  EXPECT_EQ(dash_at("\x80\x93", 0), 0u);  // the en dash's tail alone
  EXPECT_EQ(dash_at("-", 1), 0u);         // past the end
}

}  // namespace
}  // namespace punchtally
