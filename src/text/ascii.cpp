// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/ascii.h"

#include <algorithm>

namespace punchtally {

namespace {

// Checks no bounds: the caller must ensure that the phrase fits in text at pos.
bool equal_any_case_at(std::string_view text, std::size_t pos, std::string_view lower_phrase) {
  for (std::size_t i = 0; i < lower_phrase.size(); ++i) {
    if (lower_ascii(text[pos + i]) != lower_phrase[i]) return false;
  }
  return true;
}

}  // namespace

std::string lower_ascii(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](char c) { return lower_ascii(c); });
  return lowered;
}

bool starts_with_any_case(std::string_view text, std::string_view lower_phrase) {
  return text.size() >= lower_phrase.size() && equal_any_case_at(text, 0, lower_phrase);
}

std::size_t AnyCasePhrase::find(std::string_view text, std::size_t from) const {
  const std::size_t n = phrase_.size();
  if (text.size() < n) return std::string_view::npos;
  // Would wrap around without the length test above.
  const std::size_t last_start = text.size() - n;
  for (std::size_t pos = from; pos <= last_start;) {
    std::uint8_t skip = 0;
    // Looks only at the window's last character. For "week" in "this week", 's' skips 4, 'e' skips
    // 1, and 'k' gives 0 at position 5, where the full comparison succeeds.
    while ((skip = skip_[static_cast<unsigned char>(text[pos + n - 1])]) != 0) {
      pos += skip;
      if (pos > last_start) return std::string_view::npos;
    }
    if (equal_any_case_at(text, pos, phrase_)) return pos;
    // Must use shift_, not skip_: the latter is 0 for this character, and the search would never
    // move on.
    pos += shift_[static_cast<unsigned char>(text[pos + n - 1])];
  }
  return std::string_view::npos;
}

}  // namespace punchtally
