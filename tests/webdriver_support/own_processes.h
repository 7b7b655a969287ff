// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/prctl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "process/process_tree.h"

namespace testing_support {

// Makes this test program the reaper of its orphans, so that a browser whose
// driver service has gone stays among the program's descendants and is counted.
inline void adopt_orphans() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }

inline std::string process_name(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(file, name);
  return name;
}

// The process's arguments. Chromium rewrites its command line as one text
// with spaces between the arguments, so spaces separate them too.
inline std::vector<std::string> command_line(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  std::string current;
  for (const char c : text) {
    if (c == '\0' || c == ' ') {
      if (!current.empty()) {
        arguments.push_back(current);
      }
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) {
    arguments.push_back(current);
  }
  return arguments;
}

// Running processes below this program: the driver services it started and
// their browsers, and any orphans it adopted.
inline std::vector<punchtally::process::ProcessId> own_descendants() {
  return punchtally::process::list_descendants(punchtally::process::lookup_process(::getpid()).value());
}

// True once no process below this program runs any more. Chromium's crash
// handlers end a moment after the browser, hence the short grace.
inline bool no_processes_left() {
  return punchtally::process::wait_for_exit(own_descendants(), std::chrono::seconds(2)).empty();
}

}  // namespace testing_support
