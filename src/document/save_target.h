// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace punchtally {

// What a save at a path will replace: the path itself, or the file at the end
// of the symbolic links that stand there.
struct SaveTarget {
  std::filesystem::path path;
  bool exists = false;
  struct stat status {};  // of the existing file
};

// Follows the links at output_path without changing anything. Raises
// DocumentError naming output_path when what stands there, or at the end
// of its links, cannot be replaced by a document: anything but a regular
// file, a link that leads nowhere, or a path that cannot be looked at.
SaveTarget find_save_target(const std::string& output_path);

// The kind of a file that is not a regular one, as a user would call it.
std::string file_kind(mode_t mode);

}  // namespace punchtally
