// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/program_conventions.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "punchtally/program_version.h"

namespace punchtally {

int report_usage_error(std::ostream& err, std::string_view program, std::string_view message) {
  err << program << ": " << message << "\n"
      << "Try '" << program << " --help' for more information.\n";
  return USAGE_EXIT_STATUS;
}

void write_version(std::ostream& out, std::string_view program) {
  out << program << " (ROSNET Punchtally) " << PROGRAM_VERSION << "\n"
      << "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
      << "This is free software: you are free to change and redistribute it.\n"
      << "There is NO WARRANTY, to the extent permitted by law.\n";
}

bool finish_standard_output(std::string_view program) {
  errno = 0;
  std::cout.flush();
  if (std::cout) return true;
  const int cause = errno;
  std::cerr << program << ": cannot write to standard output";
  if (cause != 0) std::cerr << ": " << std::strerror(cause);
  std::cerr << std::endl;
  return false;
}

}  // namespace punchtally
