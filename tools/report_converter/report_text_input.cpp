#include "report_text_input.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "hours/value_error.h"

namespace punchtally {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The size of a regular file, so that its text is read into one buffer; 0
// when it is not known.
std::size_t size_hint(std::FILE* file) {
  struct stat status {};
  if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  return static_cast<std::size_t>(status.st_size);
}

std::string read_all(std::FILE* file, const std::string& source) {
  // One byte more than expected lets the end of the file show without growing.
  std::string text(size_hint(file) + 1, '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == text.size()) text.resize(std::max<std::size_t>(2 * text.size(), 1u << 20));
    const std::size_t got = std::fread(text.data() + used, 1, text.size() - used, file);
    if (got == 0) break;
    used += got;
  }
  if (std::ferror(file)) throw std::runtime_error("Cannot read report " + source + ": " + std::strerror(errno));
  text.resize(used);
  return text;
}

// Offset of the first byte that breaks UTF-8 (overlong forms, surrogates and
// values above U+10FFFF included), or none.
std::optional<std::size_t> first_invalid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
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

}  // namespace

std::string read_report_text(const std::string& path) {
  std::string text;
  std::string source;
  if (path == "-") {
    source = "from standard input";
    text = read_all(stdin, source);
  } else {
    source = path;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw std::runtime_error("Cannot read report " + path + ": " + std::strerror(errno));
    text = read_all(file.get(), source);
  }
  if (const auto offset = first_invalid_utf8(text)) {
    throw ValueError("Report " + source + " is not valid UTF-8 text (byte " + std::to_string(*offset) + ").");
  }
  return text;
}

}  // namespace punchtally
