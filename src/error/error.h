// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace punchtally {

// The root of every error this program raises on purpose, so that a caller can
// tell them from failures of the language and its library (bad_alloc, logic
// errors). Deriving from std::runtime_error keeps catches of std::exception
// and std::runtime_error working. what() is a message a user can act on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace punchtally
