// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/shared_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace punchtally {
namespace {

// Texts of every length up to a few dozen bytes from a small alphabet, so
// that many share their first and last bytes and their length, the
// embedded zero byte among them; far more than the recent texts a thread
// remembers, so that they are found again after being forgotten.
std::vector<std::string> generated_texts(unsigned seed, std::size_t count) {
  const std::string alphabet("ab, :\0\xc3\xa9", 8);
  std::mt19937 random(seed);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i) {
    std::string text;
    const std::size_t length = 1 + random() % 30;
    for (std::size_t k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
    texts.push_back(text);
  }
  return texts;
}

TEST(SharedText, GivesBackEachTextAndIsEqualExactlyWhenTheTextsAre) {
  const std::vector<std::string> texts = generated_texts(11, 4000);
  std::vector<SharedText> shared(texts.begin(), texts.end());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(shared[i].str(), texts[i]);
    ASSERT_EQ(SharedText(texts[i]), shared[i]);
    // A neighbour in the list, equal or not, compares as its text does.
    const std::size_t other = (i * 7919) % texts.size();
    ASSERT_EQ(shared[i] == shared[other], texts[i] == texts[other]) << i << " " << other;
  }
}

TEST(SharedText, EmptyTextIsTheDefault) {
  EXPECT_TRUE(SharedText().empty());
  EXPECT_EQ(SharedText(""), SharedText());
  EXPECT_EQ(SharedText().str(), "");
  EXPECT_FALSE(SharedText("a").empty());
  EXPECT_NE(SharedText("a"), SharedText());
}

TEST(SharedText, ThreadsMakingTheSameTextsAtOnceGetEqualValues) {
  const std::vector<std::string> texts = generated_texts(12, 3000);
  constexpr std::size_t THREADS = 4;
  std::vector<std::vector<SharedText>> made(THREADS);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < THREADS; ++t) {
    threads.emplace_back([&texts, &made, t] {
      // Each thread goes through the texts from its own place, so that
      // they meet texts that another thread is adding.
      for (std::size_t i = 0; i < texts.size(); ++i) {
        made[t].emplace_back(texts[(i + t * texts.size() / THREADS) % texts.size()]);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t t = 0; t < THREADS; ++t) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::size_t at = (i + t * texts.size() / THREADS) % texts.size();
      ASSERT_EQ(made[t][i], made[0][at]) << t << " " << i;
      ASSERT_EQ(made[t][i].str(), texts[at]);
    }
  }
}

}  // namespace
}  // namespace punchtally
