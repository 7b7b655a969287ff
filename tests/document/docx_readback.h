// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace punchtally::testing_support {

// What python-docx, a reader we did not write, finds in the file: see
// read_docx.py for the fields. Raises std::runtime_error if the reader fails.
nlohmann::json read_docx(const std::filesystem::path& path);

// The rows that Python's csv module reads from the file, each a list of its
// fields. Raises std::runtime_error if the reader fails.
nlohmann::json read_csv(const std::filesystem::path& path);

// The exit status of `unzip -t`, which checks every member's checksum.
int unzip_test(const std::filesystem::path& path);

// A fresh folder under the system's temporary folder, removed with its content.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Names of the entries in the folder, sorted.
  std::string listing() const;

 private:
  std::filesystem::path path_;
};

}  // namespace punchtally::testing_support
