// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace punchtally::stand_in {

struct Options {
  int port = 0;  // 0 lets the system pick a free port
  std::string user = "demo.manager";
  std::string password = "punchtally-demo";
  std::optional<std::string> report_file;
  // Above 0, every page also loads an image and an async script that each
  // arrive this many milliseconds after they are asked for.
  int slow_assets_ms = 0;
  bool help = false;
  bool version = false;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The options of a command line without the program name; UsageError names
// what is wrong.
Options parse_options(const std::vector<std::string>& arguments);

extern const char* const USAGE;

}  // namespace punchtally::stand_in
