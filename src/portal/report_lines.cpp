#include "portal/report_lines.h"

#include <algorithm>

#include "portal/report_characters.h"

namespace punchtally {

std::vector<std::string> split_report_lines(std::string_view text) {
  std::vector<std::string> lines;
  // Line feeds end nearly every line of a page's text; reserving for them
  // spares the list's regrowth. A line takes two bytes at least, its break
  // included, which bounds the room taken for a text of bare breaks.
  const auto feeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  lines.reserve(std::min(feeds + 1, text.size() / 2 + 1));
  std::size_t piece_begin = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t break_length = 0;
    if (pos < text.size()) {
      // Printable ASCII is by far the most common byte and never starts a break.
      const auto c = static_cast<unsigned char>(text[pos]);
      if (c > 0x20 && c < 0x80) {
        ++pos;
        continue;
      }
      break_length = line_break_at(text, pos);
      if (break_length == 0) {
        ++pos;
        continue;
      }
    }
    const std::string_view piece = trim_whitespace(text.substr(piece_begin, pos - piece_begin));
    if (!piece.empty()) lines.emplace_back(piece);
    if (pos == text.size()) break;
    pos += break_length;
    piece_begin = pos;
  }
  return lines;
}

}  // namespace punchtally
