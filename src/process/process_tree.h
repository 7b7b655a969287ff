// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <vector>

namespace punchtally::process {

// A process as the kernel knows it: its id plus its start time (clock ticks
// after boot, from /proc/<pid>/stat), so that a reused id is never mistaken
// for the process that was looked up.
struct ProcessId {
  pid_t pid = 0;
  unsigned long long start_time = 0;
  friend bool operator==(const ProcessId&, const ProcessId&) = default;
};

// The running process with this id, or nullopt when there is none (a zombie
// counts as ended).
std::optional<ProcessId> lookup_process(pid_t pid);

// True while the process still runs and its id has not been reused.
bool is_running(const ProcessId& process);

// Every descendant at all depths, parents before their children.
std::vector<ProcessId> list_descendants(const ProcessId& root);

// SIGTERM / SIGKILL, sent only when the id still names the same process.
// False when the process is gone, was replaced, or refused the signal.
bool terminate_process(const ProcessId& process);
bool kill_process(const ProcessId& process);

// Waits until every process has ended or the time-out passes; returns those
// still running, in the order given.
std::vector<ProcessId> wait_for_exit(const std::vector<ProcessId>& processes, std::chrono::milliseconds timeout);

// Stops a whole tree: SIGTERM to the root first and then to its descendants
// from the last listed to the first, a wait of up to `grace` for all of them,
// then SIGKILL to those still running. Does nothing when the root has ended or
// its id was reused.
void stop_process_tree(const ProcessId& root, std::chrono::milliseconds grace);

}  // namespace punchtally::process
