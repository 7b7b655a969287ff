// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace punchtally {

// The project's version, as CMake's project() gives it: the one that the
// programs' --version, the package and the window's title agree on.
extern const char* const PROGRAM_VERSION;

}  // namespace punchtally
