#include "portal/report_lines.h"

#include "portal/report_characters.h"

namespace punchtally {

std::vector<std::string> split_report_lines(std::string_view text) {
  std::vector<std::string> lines;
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
