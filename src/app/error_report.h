// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <string>

namespace punchtally {

// What the window shows of a task's failure: the error's own message; what
// the browser's driver service said of it, its stack trace and data (empty
// when no WebDriver error in the chain carries them); and a trace naming the
// work body and the error with every error nested in it.
struct ErrorReport {
  std::string message;
  std::string detail;
  std::string trace;
};

ErrorReport describe_error(const std::exception_ptr& error, const std::string& work_body);

}  // namespace punchtally
