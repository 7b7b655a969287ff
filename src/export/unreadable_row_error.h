// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

#include "error/value_error.h"

namespace punchtally {

// The hours could not be counted because a row's day or clock texts cannot be
// read. The message names the report line of the first such row, shows it
// where the source can give it again, and says why it cannot be read.
class UnreadableRowError : public ValueError {
 public:
  UnreadableRowError(const std::string& message, std::size_t line_number)
      : ValueError(message), line_number_(line_number) {}

  std::size_t line_number() const { return line_number_; }

 private:
  std::size_t line_number_;
};

}  // namespace punchtally
