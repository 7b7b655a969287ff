// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session_store.h"

#include <random>

namespace punchtally::stand_in {

// Issues, checks and forgets session tokens: opening a session draws 32 random hex digits and
// keeps them in a set that one mutex guards, so a token counts only until the set is cleared.
std::string SessionStore::open() {
  static constexpr char HEX_DIGITS[] = "0123456789abcdef";
  std::random_device entropy;
  std::string token;
  for (int i = 0; i < 32; ++i) token += HEX_DIGITS[entropy() % 16];
  // Locked only now, so that no other thread waits while the digits are drawn.
  const std::lock_guard lock(mutex_);
  tokens_.insert(token);
  return token;
}

bool SessionStore::contains(const std::string& token) const {
  const std::lock_guard lock(mutex_);
  return tokens_.contains(token);
}

void SessionStore::clear() {
  const std::lock_guard lock(mutex_);
  tokens_.clear();
}

}  // namespace punchtally::stand_in
