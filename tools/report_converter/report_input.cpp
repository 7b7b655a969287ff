// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report_input.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "error/value_error.h"
#include "report/report_error.h"
#include "report/report_lines.h"
#include "text/utf8.h"

namespace punchtally {

namespace {

// The text is read and cut in pieces of this size, so that a large report
// never stands in memory whole, and a piece stays in the processor's cache.
constexpr std::size_t PIECE_SIZE = 256u << 10;

constexpr std::string_view BYTE_ORDER_MARK = "\xef\xbb\xbf";

// Where the text may be cut so that the part before ends with a whole line
// break: after the last line feed (which never starts a CR LF nor belongs to
// another character), else after the last other break that is not a carriage
// return at the very end, whose line feed may come with the next piece. 0
// when there is no such place.
std::size_t cut_position(std::string_view text) {
  const std::size_t feed = text.rfind('\n');
  if (feed != std::string_view::npos) return feed + 1;
  std::size_t cut = 0;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    if (const std::size_t length = line_break_at(text, pos)) {
      if (pos + length == text.size() && text[pos] == '\r') break;
      cut = pos + length;
      pos = cut - 1;
    }
  }
  return cut;
}

[[noreturn]] void throw_long_line(const std::string& name, std::size_t number) {
  throw ValueError("Report " + name + " has a line longer than " + std::to_string(REPORT_LINE_LIMIT >> 20) +
                   " MiB (line " + std::to_string(number) + "); it is not the text of a report page.");
}

}  // namespace

void ReportInput::FileCloser::operator()(std::FILE* file) const { std::fclose(file); }

ReportInput::ReportInput(const std::string& path) : path_(path) {
  if (path == "-") {
    name_ = "from standard input";
    file_ = stdin;
    return;
  }
  name_ = path;
  owned_.reset(std::fopen(path.c_str(), "rb"));
  if (!owned_) throw ReportError("Cannot read report " + path + ": " + std::strerror(errno));
  file_ = owned_.get();
}

std::size_t ReportInput::size_hint() const {
  struct stat status {};
  if (fstat(fileno(file_), &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  return static_cast<std::size_t>(status.st_size);
}

void ReportInput::for_each_line(const std::function<void(std::string_view, std::size_t)>& visit) {
  // One buffer, never filled beforehand, for the unfinished line and the next
  // piece: a piece costs no new memory, and only what is read is touched.
  const std::unique_ptr<char[]> buffer(new char[REPORT_LINE_LIMIT + PIECE_SIZE]);
  std::size_t pending = 0;    // bytes at the buffer's start read but not yet cut
  std::size_t consumed = 0;   // bytes of the text before them
  std::size_t next_line = 1;  // number of the line that they begin
  const auto take_line = [&](std::string_view line, std::size_t number) {
    if (line.size() > REPORT_LINE_LIMIT) throw_long_line(name_, number);
    visit(line, number);
  };
  for (;;) {
    const std::size_t got = std::fread(buffer.get() + pending, 1, PIECE_SIZE, file_);
    if (got == 0 && std::ferror(file_)) {
      throw ReportError("Cannot read report " + name_ + ": " + std::strerror(errno));
    }
    const bool at_end = got == 0;
    std::string_view text(buffer.get(), pending + got);
    // Text editors on some systems begin a UTF-8 file with a byte order mark,
    // which belongs to no line.
    if (consumed == 0 && text.substr(0, 3) == BYTE_ORDER_MARK) {
      text.remove_prefix(3);
      consumed = 3;
    }
    const std::size_t cut = at_end ? text.size() : cut_position(text);
    const std::string_view piece = text.substr(0, cut);
    if (const auto offset = first_invalid_utf8(piece)) {
      throw ValueError("Report " + name_ + " is not valid UTF-8 text (byte " + std::to_string(consumed + *offset) +
                       ").");
    }
    next_line = for_each_report_line(piece, take_line, next_line);
    consumed += cut;
    pending = text.size() - cut;
    if (pending > REPORT_LINE_LIMIT) throw_long_line(name_, next_line);
    if (at_end) return;
    std::memmove(buffer.get(), text.data() + cut, pending);
  }
}

std::optional<std::string> ReportInput::reread_line(std::size_t number) const {
  if (path_ == "-") return std::nullopt;
  try {
    ReportInput again(path_);
    std::optional<std::string> found;
    again.for_each_line([&found, number](std::string_view line, std::size_t line_number) {
      if (line_number == number && !found) found = std::string(line);
    });
    return found;
  } catch (const Error&) {
    // The message that asked for the line is worth more than why it is gone.
    return std::nullopt;
  }
}

}  // namespace punchtally
