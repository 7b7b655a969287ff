// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace punchtally::testing_support {

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& text);

// The text as one word for /bin/sh, whatever it holds.
std::string shell_quoted(const std::string& text);

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when a signal ended it
  std::string out;
  std::string err;
};

// Runs the program through the shell as a user runs it, its standard output
// and error kept in files in the folder and read back.
ProgramRun run_in(const std::filesystem::path& folder, const std::string& program, const std::vector<std::string>& args,
                  const std::filesystem::path& standard_input = "/dev/null");

}  // namespace punchtally::testing_support
