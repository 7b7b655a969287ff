// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/program_conventions.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include <unistd.h>

#include "punchtally/program_version.h"

namespace punchtally {

// Gives programs a shared usage message, version text and a std::cout that remembers a failed
// write. While a StandardOutput exists, text sent to std::cout gathers in its buffer, and
// overflow, sync, finish and the destructor pass it on through drain, which does the writing. The
// first errno stays in failure_. The destructor ignores drain's result, so a program has to call
// finish first to learn that output was lost.
int report_usage_error(std::ostream& err, std::string_view program, std::string_view message) {
  err << program << ": " << message << "\n"
      << "Try '" << program << " --help' for more information.\n";
  return USAGE_EXIT_STATUS;
}

void write_version(std::ostream& out, std::string_view program) {
  out << program << " (ROSNET Punchtally) " << PROGRAM_VERSION << "\n"
      << "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
      << "This is free software: you are free to change and redistribute it.\n"
      << "There is NO WARRANTY, to the extent permitted by law.\n";
}

StandardOutput::StandardOutput() : previous_(std::cout.rdbuf(this)) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutput::~StandardOutput() {
  drain();
  std::cout.rdbuf(previous_);
}

bool StandardOutput::drain() {
  const char* next = pbase();
  // A short write moves next on by what was taken, EINTR is tried again, and a failure kept from
  // an earlier call skips the loop.
  while (failure_ == 0 && next < pptr()) {
    const ssize_t written = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
    if (written > 0) {
      next += written;
    } else if (written < 0 && errno != EINTR) {
      failure_ = errno;
    }
  }
  // After a failure the rest is dropped: it cannot arrive in order.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return failure_ == 0;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  // A successful drain leaves the buffer empty, so c has room; an eof passed as c asks for the
  // flush alone.
  if (!drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int StandardOutput::sync() { return drain() ? 0 : -1; }

bool StandardOutput::finish(std::string_view program) {
  if (drain()) return true;
  std::cerr << program << ": cannot write to standard output: " << std::strerror(failure_) << std::endl;
  return false;
}

}  // namespace punchtally
