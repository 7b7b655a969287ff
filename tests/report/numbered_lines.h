// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "report/report_reading.h"

namespace punchtally {

// The lines as a reading of a text that holds nothing else, numbered from 1.
inline ReportReading numbered_lines(std::vector<std::string> lines) {
  ReportReading reading;
  reading.line_numbers.resize(lines.size());
  std::iota(reading.line_numbers.begin(), reading.line_numbers.end(), std::size_t{1});
  reading.lines = std::move(lines);
  return reading;
}

}  // namespace punchtally
