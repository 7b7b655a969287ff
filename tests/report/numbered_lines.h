// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/report_lines.h"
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

// The report lines of a text, as the tool reads a page's body text. When
// line_numbers is given, it receives the number of each line.
inline std::vector<std::string> split_report_lines(std::string_view text,
                                                   std::vector<std::size_t>* line_numbers = nullptr) {
  std::vector<std::string> lines;
  if (line_numbers != nullptr) line_numbers->clear();
  for_each_report_line(text, [&lines, line_numbers](std::string_view line, std::size_t number) {
    lines.emplace_back(line);
    if (line_numbers != nullptr) line_numbers->push_back(number);
  });
  return lines;
}

}  // namespace punchtally
