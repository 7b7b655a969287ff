// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "error/error.h"

namespace punchtally {

// The document could not be built or saved. The message names the path or the
// step and the system's cause.
class DocumentError : public Error {
 public:
  using Error::Error;
};

}  // namespace punchtally
