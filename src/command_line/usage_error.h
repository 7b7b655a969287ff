// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error/error.h"

namespace punchtally {

// A command line that does not fit the program's usage: an unknown option, a
// missing or malformed value, an operand too many. The message names it.
class UsageError : public Error {
 public:
  using Error::Error;
};

}  // namespace punchtally
