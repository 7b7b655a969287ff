// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbered_lines.h"

namespace punchtally {
namespace {

using Lines = std::vector<std::string>;

TEST(ReportLines, TrimsAndDropsEmptyPieces) {
  const std::string text =
      "  Roe, Pat Server 4:30 PM 11:15 PM 6.75 \t\r\n"
      "\r\n"
      "\xc2\xa0\n"
      "\xe2\x80\xa8"
      "7.25";
  EXPECT_EQ(split_report_lines(text), (Lines{"Roe, Pat Server 4:30 PM 11:15 PM 6.75", "7.25"}));
}

TEST(ReportLines, CutsAtEveryLineBreak) {
  const std::string text =
      "a\nb\x0b"
      "c\x0c"
      "d\re\x1c"
      "f\x1d"
      "g\x1e"
      "h\xc2\x85i\xe2\x80\xa9j";
  EXPECT_EQ(split_report_lines(text), (Lines{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
}

TEST(ReportLines, KeepsWhitespaceInsideALine) {
  // U+001F and the spaces of the Unicode blocks are whitespace but no breaks.
  const std::string text =
      "\xe3\x80\x80 Doe,\x1f Mary\xc2\xa0\xc2\xa0"
      "Cook\xe1\x9a\x80x\xe2\x80\x8a \xe2\x80\xaf\xe2\x81\x9f";
  EXPECT_EQ(split_report_lines(text), (Lines{"Doe,\x1f Mary\xc2\xa0\xc2\xa0"
                                             "Cook\xe1\x9a\x80x"}));
}

TEST(ReportLines, GivesNoLinesForBlankText) {
  EXPECT_TRUE(split_report_lines("").empty());
  EXPECT_TRUE(split_report_lines(" \r\n\t\xc2\xa0\xe2\x80\xa8 ").empty());
}

TEST(ReportLines, PassesBytesThatAreNoUtf8Through) {
  // A lone lead byte keeps the break that follows it a break.
  EXPECT_EQ(split_report_lines("\xe2\xe2\x80\xa8x\xc2"), (Lines{"\xe2", "x\xc2"}));
}

}  // namespace
}  // namespace punchtally
