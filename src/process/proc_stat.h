// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <optional>

namespace punchtally::process {

// The fields of /proc/<pid>/stat that process-tree control needs.
struct ProcStat {
  pid_t pid = 0;
  pid_t parent = 0;
  char state = '?';
  unsigned long long start_time = 0;
};

// Reads /proc/<pid>/stat; nullopt when the process does not exist or the file
// cannot be read or understood.
std::optional<ProcStat> read_proc_stat(pid_t pid);

// A zombie ('Z') or dead ('X') process has ended, even though its id is still taken.
inline bool has_ended(const ProcStat& stat) { return stat.state == 'Z' || stat.state == 'X'; }

}  // namespace punchtally::process
