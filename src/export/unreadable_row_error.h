// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "error/value_error.h"

namespace punchtally {

// The hours could not be counted because a row's day or clock texts cannot be
// read. The message is the count's own; line_number names the report line of
// the first such row, and reason says why that row cannot be read, so that a
// caller that can show the line names it.
class UnreadableRowError : public ValueError {
 public:
  UnreadableRowError(const std::string& message, std::size_t line_number, std::string reason)
      : ValueError(message), line_number_(line_number), reason_(std::move(reason)) {}

  std::size_t line_number() const { return line_number_; }
  const std::string& reason() const { return reason_; }

 private:
  std::size_t line_number_;
  std::string reason_;
};

}  // namespace punchtally
