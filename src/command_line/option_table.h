// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace punchtally {

// One option a program takes: its long name ("--start"), an optional short
// name ("-h"), whether it takes a value, and what it does with it.
struct OptionRule {
  std::string_view name;
  std::string_view short_name;
  bool takes_value = false;
  std::function<void(const std::string& value)> apply;
};

// Reads a command line (without the program name) the GNU way, with glibc's
// getopt_long: options before, between and after the operands; "--name
// value" or "--name=value", a long name shortened to any unique prefix
// ("--out" for "--output"); short options grouped ("-qh"); "--" ends the
// options; "-" is an operand. Each option's rule is applied in the order
// given, and the operands are returned in theirs. Raises UsageError for an
// unknown or ambiguous option, a missing value, or a value given to an option
// that takes none. Not for two threads at once: getopt_long keeps its place
// in globals.
std::vector<std::string> read_command_line(const std::vector<std::string>& args, const std::vector<OptionRule>& rules);

}  // namespace punchtally
