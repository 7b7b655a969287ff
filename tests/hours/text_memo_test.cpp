// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hours/text_memo.h"

namespace punchtally {
namespace {

// A memo over a reading that counts how often each text was read and gives
// its length, none for a text that begins with "x".
class CountedMemo {
 public:
  std::optional<std::size_t> get(std::string_view text) {
    return memo_.get(text, [this](std::string_view read) -> std::optional<std::size_t> {
      ++reads_[std::string(read)];
      if (!read.empty() && read.front() == 'x') return std::nullopt;
      return read.size();
    });
  }
  int reads(const std::string& text) const {
    const auto found = reads_.find(text);
    return found == reads_.end() ? 0 : found->second;
  }

 private:
  detail::TextMemo<std::size_t> memo_;
  std::map<std::string, int> reads_;
};

struct MemoCase {
  std::string text;
  std::optional<std::size_t> reading;
  int reads_after_three_gets;
};

TEST(TextMemo, ReadsAShortTextOnceAndALongOneEveryTime) {
  using namespace std::string_literals;
  const std::vector<MemoCase> cases = {
      {"9:00 AM", 7, 1},
      {"", 0, 1},
      {"xyz", std::nullopt, 1},  // a failed reading is remembered too
      // Zero bytes at the end are text: each of these is its own.
      {"ab"s, 2, 1},
      {"ab\0"s, 3, 1},
      {"ab\0\0"s, 4, 1},
      {"Thu 03/07/24 9:0", 16, 1},
      {"Thu 03/07/24 9:00", 17, 3},  // longer than the key
  };
  CountedMemo memo;
  for (int round = 0; round < 3; ++round) {
    for (const MemoCase& c : cases) EXPECT_EQ(memo.get(c.text), c.reading) << c.text.size() << " bytes";
  }
  for (const MemoCase& c : cases) EXPECT_EQ(memo.reads(c.text), c.reads_after_three_gets) << c.text.size() << " bytes";
}

// More texts than the memo has places for: each still gets its own reading.
TEST(TextMemo, GivesEachOfManyTextsItsOwnReading) {
  CountedMemo memo;
  constexpr int TEXTS = 5000;
  std::vector<std::string> texts;
  texts.reserve(TEXTS);
  for (int i = 0; i < TEXTS; ++i)
    texts.push_back(std::string(static_cast<std::size_t>(i % 16), 'a') + std::to_string(i));
  for (int round = 0; round < 2; ++round) {
    for (const std::string& text : texts) ASSERT_EQ(memo.get(text), text.size()) << text;
  }
}

}  // namespace
}  // namespace punchtally
