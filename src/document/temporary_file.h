// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace punchtally {

// The file a save writes before it takes the output's name. Where the file
// system allows, it has no name at all until replace_entry gives it the
// output's, so that a process ended at any moment leaves nothing behind;
// elsewhere it has a hidden name that the terminating signals and the
// process's exit remove. Either way it is held under an exclusive advisory
// lock from birth, which tells a later save that a live process still owns it.
class TemporaryFile {
 public:
  // Makes the file in the folder open as folder_fd, with the given mode less
  // the umask. Raises std::system_error with the cause.
  TemporaryFile(int folder_fd, unsigned mode);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }

  // Puts the file in place of the folder's entry named entry, in one rename.
  // Raises std::system_error with the cause; the file is then gone.
  void replace_entry(const std::string& entry);

 private:
  void name_unnamed_file();

  int folder_fd_;
  int fd_ = -1;
  std::string name_;  // empty while the file has no name
  int slot_ = -1;     // its place among the names to remove on a signal
};

// True for the names TemporaryFile gives, and only those.
bool is_temporary_file_name(std::string_view name);

// Removes from the folder the temporary files of earlier saves that no live
// process holds any more: those of a process that was killed.
void remove_stale_temporary_files(int folder_fd);

// Removes the named temporary files of this process's saves in progress.
// Safe to call from a signal handler and at exit.
void remove_pending_temporary_files() noexcept;

}  // namespace punchtally
