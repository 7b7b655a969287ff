// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/option_table.h"

#include <getopt.h>

#include <cstddef>

#include "command_line/usage_error.h"

namespace punchtally {

namespace {

// The value getopt_long gives back for rule i; above every character, so a
// short option's own character never meets it.
constexpr int LONG_BASE = 0x100;

// "-" first: each operand comes back in its place, as value 1, so that the
// element being read is always the one optind stood at before the call.
// ":" then: a missing value comes back as ':' rather than '?'. getopt_long
// prints nothing: the messages are the program's.
std::string option_letters(const std::vector<OptionRule>& rules) {
  std::string letters = "-:";
  for (const OptionRule& rule : rules) {
    if (rule.short_name.size() != 2) continue;
    letters += rule.short_name[1];
    if (rule.takes_value) letters += ':';
  }
  return letters;
}

// A long option as typed, without its value: "--out" of "--out=x.docx".
std::string_view typed_name(std::string_view element) { return element.substr(0, element.find('=')); }

// The message for the element getopt_long turned down: glibc's wording, but
// for an unknown short option, where the element as typed ("-platform") says
// more than its first unknown letter.
std::string refusal(std::string_view element, int optopt_value, const std::vector<OptionRule>& rules) {
  if (optopt_value >= LONG_BASE) {
    return "option '" + std::string(rules[static_cast<std::size_t>(optopt_value - LONG_BASE)].name) +
           "' doesn't allow an argument";
  }
  if (element.starts_with("--")) {
    const std::string_view typed = typed_name(element);
    std::string possibilities;
    for (const OptionRule& rule : rules) {
      if (rule.name.starts_with(typed)) possibilities += " '" + std::string(rule.name) + "'";
    }
    if (possibilities.find(' ', 1) != std::string::npos) {
      return "option '" + std::string(typed) + "' is ambiguous; possibilities:" + possibilities;
    }
    return "unrecognized option '" + std::string(typed) + "'";
  }
  return "unrecognized option '" + std::string(element) + "'";
}

}  // namespace

std::vector<std::string> read_command_line(const std::vector<std::string>& args, const std::vector<OptionRule>& rules) {
  std::vector<std::string> storage{"program"};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(storage.size() + 1);
  for (std::string& element : storage) argv.push_back(element.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(storage.size());

  std::vector<std::string> long_names;
  long_names.reserve(rules.size());
  std::vector<option> longs;
  longs.reserve(rules.size() + 1);
  for (std::size_t i = 0; i < rules.size(); ++i) {
    long_names.emplace_back(rules[i].name.substr(2));
    longs.push_back({long_names.back().c_str(), rules[i].takes_value ? required_argument : no_argument, nullptr,
                     LONG_BASE + static_cast<int>(i)});
  }
  longs.push_back({nullptr, 0, nullptr, 0});
  const std::string letters = option_letters(rules);

  std::vector<std::string> operands;
  // getopt_long keeps its place in globals; 0 starts it afresh.
  optind = 0;
  opterr = 0;
  for (;;) {
    const int element = optind == 0 ? 1 : optind;
    const int found = getopt_long(argc, argv.data(), letters.c_str(), longs.data(), nullptr);
    if (found == -1) break;
    if (found == 1) {
      operands.emplace_back(optarg);
    } else if (found == ':') {
      const std::string name = optopt >= LONG_BASE
                                   ? std::string(rules[static_cast<std::size_t>(optopt - LONG_BASE)].name)
                                   : "-" + std::string(1, static_cast<char>(optopt));
      throw UsageError("option '" + name + "' requires an argument");
    } else if (found == '?') {
      throw UsageError(refusal(storage[static_cast<std::size_t>(element)], optopt, rules));
    } else {
      const OptionRule* rule = nullptr;
      if (found >= LONG_BASE) {
        rule = &rules[static_cast<std::size_t>(found - LONG_BASE)];
      } else {
        for (const OptionRule& candidate : rules) {
          if (candidate.short_name.size() == 2 && candidate.short_name[1] == found) rule = &candidate;
        }
      }
      rule->apply(rule->takes_value ? std::string(optarg) : std::string());
    }
  }
  // What follows "--" is operands, however it looks.
  for (int i = optind; i < argc; ++i) operands.push_back(storage[static_cast<std::size_t>(i)]);
  return operands;
}

}  // namespace punchtally
