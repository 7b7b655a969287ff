// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace punchtally {

// The longest report line the converter reads, far above any real one; a
// longer line means the input is not report text (/dev/zero, a binary file).
constexpr std::size_t REPORT_LINE_LIMIT = std::size_t{1} << 20;

// A report file, or standard input for "-", read in pieces so that memory
// stays bounded whatever the input.
class ReportInput {
 public:
  // Raises ReportError when the file cannot be opened.
  explicit ReportInput(const std::string& path);

  // The report as messages name it.
  const std::string& name() const { return name_; }

  // The size of a regular file in bytes; 0 for anything else.
  std::size_t size_hint() const;

  // Calls visit(line, number) for each report line (for_each_report_line) with
  // its line number. Raises ReportError when the text cannot be read,
  // ValueError when it is not valid UTF-8 or holds a line longer than
  // REPORT_LINE_LIMIT.
  void for_each_line(const std::function<void(std::string_view, std::size_t)>& visit);

  // Line number again, read anew from the file; none for standard input or
  // when the file cannot be read.
  std::optional<std::string> reread_line(std::size_t number) const;

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const;
  };

  std::string path_;
  std::string name_;
  std::unique_ptr<std::FILE, FileCloser> owned_;
  std::FILE* file_ = nullptr;
};

}  // namespace punchtally
