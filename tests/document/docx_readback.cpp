// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "docx_readback.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace punchtally::testing_support {
namespace {

// Reads written files back through outside programs, so that the tests do not depend on the
// exporter's own view of them. read_docx and read_csv pass a script and a path to run_reader,
// which collects what Python prints and parses it as JSON; unzip_test needs only an exit status.
// TemporaryFolder gives each test a place of its own for these files.
std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

nlohmann::json run_reader(const char* script, const std::filesystem::path& path) {
  const std::string command = "/usr/bin/python3 " + quoted(script) + " " + quoted(path);
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("Cannot run " + command);
  std::string output;
  char buffer[65536];
  // Reads to the end before pclose, or the script could be cut off while still writing.
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
  const int status = ::pclose(pipe);
  // This is a wait status, not an exit code: a script that exits with 1 shows up as 256.
  if (status != 0) {
    throw std::runtime_error("The reader failed on " + path.string() + " with status " + std::to_string(status));
  }
  return nlohmann::json::parse(output);
}

}  // namespace

nlohmann::json read_docx(const std::filesystem::path& path) { return run_reader(READ_DOCX_SCRIPT, path); }

nlohmann::json read_csv(const std::filesystem::path& path) { return run_reader(READ_CSV_SCRIPT, path); }

int unzip_test(const std::filesystem::path& path) {
  const int status = std::system(("unzip -tq " + quoted(path) + " > /dev/null").c_str());
  // The shell gives 127 when there is no unzip, and -1 stands for an end by a signal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "punchtally-document-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot make a temporary folder");
  // mkdtemp has replaced the X letters in place, so the path is taken only now.
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, remove_all reports a failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::listing() const {
  std::vector<std::string> names;
  // Subfolders are listed by name but not entered.
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  std::string joined;
  for (const auto& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

}  // namespace punchtally::testing_support
