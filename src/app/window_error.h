// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "error/error.h"

namespace punchtally {

// The window could not set up what it runs on (the watch for signals); the
// message names what failed and the system's reason.
class WindowError : public Error {
 public:
  using Error::Error;
};

}  // namespace punchtally
