#include "report/report_lines.h"

#include <algorithm>

namespace punchtally {

std::vector<std::string> split_report_lines(std::string_view text) {
  std::vector<std::string> lines;
  // Line feeds end nearly every line of a page's text; reserving for them
  // spares the list's regrowth. A line takes two bytes at least, its break
  // included, which bounds the room taken for a text of bare breaks.
  const auto feeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  lines.reserve(std::min(feeds + 1, text.size() / 2 + 1));
  for_each_report_line(text, [&lines](std::string_view line, std::size_t) { lines.emplace_back(line); });
  return lines;
}

}  // namespace punchtally
