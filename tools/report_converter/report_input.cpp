#include "report_input.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "error/value_error.h"
#include "portal/report_lines.h"

namespace punchtally {

namespace {

// The text is read and cut in pieces of about this size, so that a large
// report never stands in memory twice, as text and as lines.
constexpr std::size_t kPieceSize = 4u << 20;

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Offset of the first byte that breaks UTF-8 (overlong forms, surrogates and
// values above U+10FFFF included), or none.
std::optional<std::size_t> first_invalid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Report text is mostly ASCII: pass eight such bytes at a time.
    while (i + 8 <= text.size()) {
      std::uint64_t block = 0;
      std::memcpy(&block, text.data() + i, 8);
      if ((block & 0x8080808080808080u) != 0) break;
      i += 8;
    }
    if (i == text.size()) break;
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (c >= 0xc2 && c <= 0xdf) {
      length = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
      length = 3;
      if (c == 0xe0) low = 0xa0;
      if (c == 0xed) high = 0x9f;
    } else if (c >= 0xf0 && c <= 0xf4) {
      length = 4;
      if (c == 0xf0) low = 0x90;
      if (c == 0xf4) high = 0x8f;
    } else {
      return i;
    }
    for (std::size_t k = 1; k < length; ++k) {
      if (i + k >= text.size()) return i;
      const auto next = static_cast<unsigned char>(text[i + k]);
      const unsigned char min = k == 1 ? low : 0x80;
      const unsigned char max = k == 1 ? high : 0xbf;
      if (next < min || next > max) return i;
    }
    i += length;
  }
  return std::nullopt;
}

// A generous guess at the number of lines of a regular file: room that is
// reserved but never filled costs address space only, not memory.
std::size_t line_count_guess(std::FILE* file) {
  struct stat status {};
  if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  return static_cast<std::size_t>(status.st_size) / 8;
}

std::vector<std::string> read_lines(std::FILE* file, const std::string& source) {
  std::vector<std::string> lines;
  lines.reserve(line_count_guess(file));
  std::string pending;       // text read but not yet cut
  std::size_t consumed = 0;  // bytes of the text before pending
  for (;;) {
    const std::size_t old_size = pending.size();
    pending.resize(old_size + kPieceSize);
    const std::size_t got = std::fread(pending.data() + old_size, 1, kPieceSize, file);
    pending.resize(old_size + got);
    if (got == 0 && std::ferror(file)) {
      throw std::runtime_error("Cannot read report " + source + ": " + std::strerror(errno));
    }
    const bool at_end = got == 0;
    // A line feed is a break of its own or ends a CR LF, never part of another
    // character, so the text can be cut right after it.
    std::size_t cut = pending.size();
    if (!at_end) {
      const std::size_t last_feed = std::string_view(pending).substr(old_size).rfind('\n');
      cut = last_feed == std::string_view::npos ? 0 : old_size + last_feed + 1;
    }
    // Text editors on some systems begin a UTF-8 file with a byte order mark,
    // which belongs to no line.
    if (consumed == 0 && pending.size() >= 3 && std::string_view(pending).substr(0, 3) == kByteOrderMark) {
      pending.erase(0, 3);
      consumed = 3;
      cut = cut >= 3 ? cut - 3 : 0;
    }
    if (cut != 0) {
      const std::string_view piece(pending.data(), cut);
      if (const auto offset = first_invalid_utf8(piece)) {
        throw ValueError("Report " + source + " is not valid UTF-8 text (byte " + std::to_string(consumed + *offset) +
                         ").");
      }
      std::vector<std::string> piece_lines = split_report_lines(piece);
      lines.insert(lines.end(), std::make_move_iterator(piece_lines.begin()),
                   std::make_move_iterator(piece_lines.end()));
      pending.erase(0, cut);
      consumed += cut;
    }
    if (at_end) return lines;
  }
}

}  // namespace

std::vector<std::string> read_report_lines(const std::string& path) {
  if (path == "-") return read_lines(stdin, "from standard input");
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw std::runtime_error("Cannot read report " + path + ": " + std::strerror(errno));
  return read_lines(file.get(), path);
}

}  // namespace punchtally
