// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string_view>

namespace punchtally {

// The exit status of a command line that does not fit the program's usage.
constexpr int USAGE_EXIT_STATUS = 2;

// "PROGRAM: message" and the pointer to --help on err; returns USAGE_EXIT_STATUS.
int report_usage_error(std::ostream& err, std::string_view program, std::string_view message);

// The answer to --version: the program's name and the project's version, and
// the licence.
void write_version(std::ostream& out, std::string_view program);

// Flushes standard output. When a write to it failed (a full disk, a closed
// pipe), says so on standard error and returns false: data that did not
// arrive must not pass for success.
bool finish_standard_output(std::string_view program);

}  // namespace punchtally
