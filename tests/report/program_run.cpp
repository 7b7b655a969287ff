// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace punchtally::testing_support {

namespace fs = std::filesystem;

// These helpers run a program through /bin/sh and hand back what it did: run_in quotes each word,
// adds the redirections, and reads the two output files with read_file once std::system has
// returned. A later run in the same folder overwrites them.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
  // quote and opens it again: it's becomes 'it'\''s'.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

ProgramRun run_in(const fs::path& folder, const std::string& program, const std::vector<std::string>& args,
                  const fs::path& standard_input) {
  std::string command = shell_quoted(program);
  for (const std::string& arg : args) command += " " + shell_quoted(arg);
  command +=
      " <" + shell_quoted(standard_input) + " >" + shell_quoted(folder / "out") + " 2>" + shell_quoted(folder / "err");
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(folder / "out"), read_file(folder / "err")};
}

}  // namespace punchtally::testing_support
