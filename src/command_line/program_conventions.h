// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string_view>

namespace punchtally {

// The exit status of a command line that does not fit the program's usage.
constexpr int USAGE_EXIT_STATUS = 2;

// "PROGRAM: message" and the pointer to --help on err; returns USAGE_EXIT_STATUS.
int report_usage_error(std::ostream& err, std::string_view program, std::string_view message);

// The answer to --version: the program's name and the project's version, and
// the licence.
void write_version(std::ostream& out, std::string_view program);

// Standard output for the life of a program: it takes over std::cout's
// buffer, writes to file descriptor 1 and keeps the cause of the first write
// that failed (a full disk, a closed pipe).
class StandardOutput : public std::streambuf {
 public:
  StandardOutput();
  ~StandardOutput() override;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Writes what is left. When a write failed, says so on standard error
  // with the cause and returns false: data that did not arrive must not pass
  // for success.
  bool finish(std::string_view program);

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool drain();

  std::array<char, 8192> buffer_{};
  std::streambuf* previous_;
  int failure_ = 0;
};

}  // namespace punchtally
