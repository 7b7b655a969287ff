// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The constants a build fixes: the portal's addresses, the browser and the
// user name shown at start (see README). Each configuration gives their values
// in a translation unit of its own (build_constants.cpp.in), and a program
// links exactly one, so the libraries are built once for every configuration.
namespace punchtally {

extern const char* const BRAVE_BINARY;
extern const char* const ROSNET_URL;
extern const char* const EMPLOYEE_PUNCH_SELECT_URL;
extern const char* const DEFAULT_USERNAME;

// The same in every configuration.
inline constexpr const char* EMPLOYEE_PUNCH_RESULT_HINT = "pyrPunch.cfm";
inline constexpr const char* APP_TITLE = "ROSNET Punchtally v9";

}  // namespace punchtally
