// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process/proc_stat.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>

namespace punchtally::process {

namespace {

// Splits off the next field separated by single spaces.
std::string_view next_field(std::string_view& rest) {
  const auto space = rest.find(' ');
  const std::string_view field = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
  return field;
}

template <class Number>
bool parse_number(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

// The whole of a /proc file, or nothing when it cannot be read. A process that
// ends between the open and the read fails the read with ESRCH, which a
// stream buffer would raise as an exception.
std::optional<std::string> read_proc_file(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    return std::nullopt;
  }
  std::string text;
  char buffer[1024];
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      ::close(descriptor);
      if (got < 0) {
        return std::nullopt;
      }
      return text;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

std::optional<ProcStat> read_proc_stat(pid_t pid) {
  if (pid <= 0) {
    return std::nullopt;
  }
  const std::optional<std::string> read = read_proc_file("/proc/" + std::to_string(pid) + "/stat");
  if (!read) {
    return std::nullopt;
  }
  const std::string& text = *read;
  // The command name sits in parentheses and may itself hold spaces and
  // parentheses, so the fields after it start behind the last ')'.
  const auto close = text.rfind(')');
  if (close == std::string::npos || close + 2 >= text.size()) {
    return std::nullopt;
  }
  std::string_view rest = std::string_view(text).substr(close + 2);
  ProcStat stat;
  stat.pid = pid;
  const std::string_view state = next_field(rest);  // field 3
  if (state.size() != 1) {
    return std::nullopt;
  }
  stat.state = state.front();
  if (!parse_number(next_field(rest), stat.parent)) {  // field 4
    return std::nullopt;
  }
  // Fields 5 to 21 lie between the parent id and the start time (field 22).
  for (int field = 5; field <= 21; ++field) {
    next_field(rest);
  }
  if (!parse_number(next_field(rest), stat.start_time)) {
    return std::nullopt;
  }
  return stat;
}

}  // namespace punchtally::process
