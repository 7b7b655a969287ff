// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "error/error.h"

namespace punchtally {

// Bad input: a text that does not fit its form, a date that does not exist, or
// a figure that cannot be represented. The message names the problem.
class ValueError : public Error {
 public:
  using Error::Error;
};

}  // namespace punchtally
