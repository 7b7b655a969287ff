// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "error/error.h"

namespace punchtally {

// Work that was asked to stop before it ended, because its owner is going
// away. Nobody is left to be told, so its message only names what happened.
class StopRequestedError : public Error {
 public:
  StopRequestedError() : Error("The work was stopped before it ended.") {}
};

}  // namespace punchtally
