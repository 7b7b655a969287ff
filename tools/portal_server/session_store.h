// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <mutex>
#include <string>
#include <unordered_set>

namespace punchtally::stand_in {

// Signed-in sessions, known by the random token of their cookie. The
// server's worker threads share one store.
class SessionStore {
 public:
  std::string open();
  bool contains(const std::string& token) const;
  // Forgets every session, as a portal does after its idle time.
  void clear();

 private:
  mutable std::mutex mutex_;
  std::unordered_set<std::string> tokens_;
};

}  // namespace punchtally::stand_in
