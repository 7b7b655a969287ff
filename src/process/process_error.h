// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <system_error>

#include "error/error.h"

namespace punchtally::process {

// A process could not be started or watched: the guard, its pipes, the program
// it runs. what() names the step and the system's reason ("Could not start
// /usr/bin/chromedriver: No such file or directory"); code() is that reason.
class ProcessError : public Error {
 public:
  ProcessError(std::error_code code, const std::string& step) : Error(step + ": " + code.message()), code_(code) {}
  const std::error_code& code() const noexcept { return code_; }

 private:
  std::error_code code_;
};

}  // namespace punchtally::process
