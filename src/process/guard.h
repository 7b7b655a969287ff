// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "process/process_tree.h"

namespace punchtally::process {

// What a guard runs and what it cleans up afterwards.
struct GuardedLaunch {
  std::vector<std::string> arguments;    // the program's path first, then its arguments
  std::vector<std::string> environment;  // "NAME=value" entries, the whole environment
  // Removed, with everything in it, once every process of the tree has ended.
  // Empty: nothing is removed.
  std::string cleanup_folder;
  // A descriptor that the guard and the guarded program keep open while they
  // live, such as a lock that marks a folder as in use. -1: none.
  int held_descriptor = -1;
  // How long the tree may take to end after SIGTERM before it is killed.
  std::chrono::milliseconds grace{3000};
};

// A program run under a guard process. The guard is a child of this process,
// makes itself a child subreaper so that every process the program starts stays
// its descendant, and watches a pipe whose only writer is this process. When
// the pipe closes (stop(), or this process ending in any way, SIGKILL
// included), the guard terminates the whole tree, kills what is left after the
// grace, waits until no descendant is left, removes the cleanup folder and
// ends. It also does so when the guarded program ends on its own.
class Guard {
 public:
  // Forks the guard, which starts the program. Raises ProcessError when
  // the guard cannot be started or the program cannot be executed.
  static std::unique_ptr<Guard> start(const GuardedLaunch& launch);
  ~Guard();
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

  // The guarded program, while it runs.
  std::optional<ProcessId> program() const { return program_; }

  // The guard's exit status once it has ended (it ends when the guarded
  // program ends on its own); nullopt while it runs. Never blocks.
  std::optional<int> ended();

  // Closes the pipe and waits until the guard has stopped the tree and ended.
  // Should the guard not end within its grace and `margin`, the tree is
  // stopped from here. Later calls do nothing.
  void stop(std::chrono::milliseconds margin = std::chrono::seconds(2)) noexcept;

 private:
  Guard(pid_t pid, int control, std::chrono::milliseconds grace);

  pid_t pid_;
  ProcessId guard_{};
  std::optional<ProcessId> program_;
  int control_;
  std::chrono::milliseconds grace_;
  std::mutex mutex_;
  std::optional<int> status_;
};

}  // namespace punchtally::process
