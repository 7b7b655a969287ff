// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_lines.h"

#include <algorithm>

namespace punchtally {

std::vector<std::string> split_report_lines(std::string_view text, std::vector<std::size_t>* line_numbers) {
  std::vector<std::string> lines;
  // Line feeds end nearly every line of a page's text; reserving for them
  // spares the list's regrowth. A line takes two bytes at least, its break
  // included, which bounds the room taken for a text of bare breaks.
  const auto feeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  const std::size_t room = std::min(feeds + 1, text.size() / 2 + 1);
  lines.reserve(room);
  if (line_numbers == nullptr) {
    for_each_report_line(text, [&lines](std::string_view line, std::size_t) { lines.emplace_back(line); });
    return lines;
  }
  line_numbers->clear();
  line_numbers->reserve(room);
  for_each_report_line(text, [&lines, line_numbers](std::string_view line, std::size_t number) {
    lines.emplace_back(line);
    line_numbers->push_back(number);
  });
  return lines;
}

}  // namespace punchtally
