// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/option_table.h"

#include "command_line/usage_error.h"

namespace punchtally {

namespace {

const OptionRule* find_rule(const std::vector<OptionRule>& rules, std::string_view name) {
  for (const OptionRule& rule : rules) {
    if (rule.name == name || (!rule.short_name.empty() && rule.short_name == name)) return &rule;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> read_command_line(const std::vector<std::string>& args, const std::vector<OptionRule>& rules) {
  std::vector<std::string> operands;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      operands.insert(operands.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    if (arg.size() < 2 || arg.front() != '-') {
      operands.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
    const std::string_view name = std::string_view(arg).substr(0, equals);
    const OptionRule* rule = find_rule(rules, name);
    if (rule == nullptr) throw UsageError("unrecognized option '" + std::string(name) + "'");
    if (!rule->takes_value) {
      if (equals != std::string::npos) throw UsageError("option '" + std::string(name) + "' doesn't allow an argument");
      rule->apply({});
    } else if (equals != std::string::npos) {
      rule->apply(arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      rule->apply(args[++i]);
    } else {
      throw UsageError("option '" + std::string(name) + "' requires an argument");
    }
  }
  return operands;
}

}  // namespace punchtally
