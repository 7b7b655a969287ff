// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The promises between the punch-line grammar, the relaxed reading and the
// shift-time reader, over lines made from a seed near the printed form and
// over the fuzz target's corpus.

#include "reader_invariants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "report/report_lines.h"

namespace punchtally {
namespace {

using testing::broken_promise;
using testing::clock_minutes;

// Each piece of a punch line in its printed form first, then in forms near
// it: numbers that are no time or day, the relaxed spellings, other gaps.
const std::vector<std::vector<std::string>> PIECES = {
    {"Doe, Mary", "Doe , Mary", "Doe,Mary", "Doe,  ", "Doe,\u00a0Mary", ", Mary", "Doe,\u200b Mary", "O'Neil, Jo Ann"},
    {" ", "  ", "\t", "\u00a0", "\u3000", "\u200b", " | ", ";", ""},
    {"Cook", "Line Cook", "Cook, Line", "MON", "9:00", "Please Verify"},
    {" ", "\t", "\u2009", " - ", ""},
    {"Mon 3/4/24", "Fri 1/5/24", "Sun 12/31/99", "Mon 2/30/24", "Tue 13/45/24", "Wed 0/0/00", "mon 3/4/24",
     "Mon 3/4/2024", "Mon  3/4/24", "Mon\u00a03/4/24", "Thu 3/ 7/24", ""},
    {" ", "  ", "\u00a0", ""},
    {"9:00 AM",  "12:00 AM",      "12:59 PM",     "13:00 PM", "0:30 AM",       "00:00 PM",  "9:60 AM",
     "99:99 PM", "09:05\u00a0PM", "9:00\u202fAM", "9:00 am",  "9:00AM",        "9:00 A.M.", "9:00a",
     "9.00 AM",  "9:00:00 AM",    "17:00",        "9:5 PM",   "9:00\u200b AM", "123:00 AM"},
    {" ", "  ", " - ", " to ", "\u2013", "\t", " | "},
    {"5:00 PM", "11:15 PM", "12:00 PM", "1:30 AM", "24:00 PM", "5:00 pm", "5:00PM", "17:15", "5:00 P.M.", "5:61 PM"},
    {" ", "\t", "  ", " | ", "\u00a0", ""},
    {"8.00", "8", "6.75", "0", "40.5", ".50", "8.", "8:30", "(8.00)", "8.00 *", "1000000000000000000000"},
};

std::string generated_line(std::mt19937& random) {
  std::string line;
  for (const std::vector<std::string>& choices : PIECES) {
    // Mostly the printed form, so that many lines are punch lines.
    const bool printed = random() % 3 != 0;
    line += choices[printed ? 0 : random() % choices.size()];
  }
  if (random() % 10 == 0) line.insert(random() % (line.size() + 1), 1, static_cast<char>(random() % 128));
  return line;
}

TEST(ReaderInvariants, HoldForGeneratedLines) {
  std::mt19937 random(20250305);
  int read = 0;
  int refused_by_the_shift_reader = 0;
  for (int i = 0; i < 40'000; ++i) {
    const std::string line = generated_line(random);
    const std::string broken = broken_promise(line);
    ASSERT_EQ(broken, "") << line;
    if (const auto fields = match_punch_line(line)) {
      ++read;
      if (!clock_minutes(fields->shift_begin) || !clock_minutes(fields->shift_end)) ++refused_by_the_shift_reader;
    }
  }
  // The lines must reach both sides of each promise.
  EXPECT_GT(read, 4'000);
  EXPECT_GT(refused_by_the_shift_reader, 500);
}

TEST(ReaderInvariants, HoldForTheFuzzCorpus) {
  std::size_t lines = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FUZZ_CORPUS_DIR)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for_each_report_line(text, [&](std::string_view line, std::size_t number) {
      ++lines;
      EXPECT_EQ(broken_promise(line), "") << entry.path() << " line " << number;
    });
  }
  EXPECT_GT(lines, 10u);
}

}  // namespace
}  // namespace punchtally
