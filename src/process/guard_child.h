// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

namespace punchtally::process {

// Everything the guard needs, prepared before the fork: a child of a
// multithreaded program may only make async-signal-safe calls, so the guard
// allocates nothing, takes no lock and touches no C++ library state.
struct GuardPlan {
  const char* executable = nullptr;
  char* const* argv = nullptr;
  char* const* envp = nullptr;
  const char* cleanup_folder = nullptr;  // nullptr: none
  int control = -1;                      // read end of the pipe from the program
  int report = -1;                       // write end: the program's id, then an exec error
  int null_device = -1;                  // /dev/null, for the standard streams
  int held = -1;                         // kept open in the guard and the program, or -1
  long grace_milliseconds = 3000;
};

// The guard's body, run in the forked child; never returns.
[[noreturn]] void run_guard(const GuardPlan& plan) noexcept;

// Removes a folder and everything in it, links not followed, with
// async-signal-safe calls only. False when something could not be removed.
bool remove_folder_tree(const char* path) noexcept;

}  // namespace punchtally::process
