// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process/process_tree.h"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <map>
#include <thread>

#include "process/proc_stat.h"

namespace punchtally::process {

namespace {

constexpr auto POLL_INTERVAL = std::chrono::milliseconds(10);

std::vector<ProcStat> running_processes() {
  std::vector<ProcStat> processes;
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) {
    return processes;
  }
  while (const dirent* entry = ::readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || pid <= 0) {
      continue;
    }
    if (const auto stat = read_proc_stat(static_cast<pid_t>(pid)); stat && !has_ended(*stat)) {
      processes.push_back(*stat);
    }
  }
  ::closedir(proc);
  return processes;
}

// Signals through a pidfd that is opened before the start time is checked:
// if the check passes, the descriptor names the very process that was looked
// up, so a reused id can never route the signal to a stranger.
// The raw system calls are used because this C library's header declares the
// wrappers without C linkage.
bool send_signal(const ProcessId& process, int signal) {
  const long pidfd = ::syscall(SYS_pidfd_open, process.pid, 0);
  if (pidfd < 0) {
    return false;
  }
  const bool sent = is_running(process) && ::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0) == 0;
  ::close(static_cast<int>(pidfd));
  return sent;
}

}  // namespace

std::optional<ProcessId> lookup_process(pid_t pid) {
  const auto stat = read_proc_stat(pid);
  if (!stat || has_ended(*stat)) {
    return std::nullopt;
  }
  return ProcessId{stat->pid, stat->start_time};
}

bool is_running(const ProcessId& process) {
  const auto current = lookup_process(process.pid);
  return current && *current == process;
}

std::vector<ProcessId> list_descendants(const ProcessId& root) {
  std::vector<ProcessId> descendants;
  if (!is_running(root)) {
    return descendants;
  }
  std::multimap<pid_t, ProcessId> children;
  for (const ProcStat& stat : running_processes()) {
    children.emplace(stat.parent, ProcessId{stat.pid, stat.start_time});
  }
  // Breadth first, so that every parent comes before its children.
  std::deque<pid_t> pending{root.pid};
  while (!pending.empty()) {
    const pid_t parent = pending.front();
    pending.pop_front();
    const auto [first, last] = children.equal_range(parent);
    for (auto child = first; child != last; ++child) {
      descendants.push_back(child->second);
      pending.push_back(child->second.pid);
    }
  }
  return descendants;
}

bool terminate_process(const ProcessId& process) { return send_signal(process, SIGTERM); }

bool kill_process(const ProcessId& process) { return send_signal(process, SIGKILL); }

std::vector<ProcessId> wait_for_exit(const std::vector<ProcessId>& processes, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    std::vector<ProcessId> running;
    for (const ProcessId& process : processes) {
      if (is_running(process)) {
        running.push_back(process);
      }
    }
    if (running.empty() || std::chrono::steady_clock::now() >= deadline) {
      return running;
    }
    std::this_thread::sleep_for(POLL_INTERVAL);
  }
}

void stop_process_tree(const ProcessId& root, std::chrono::milliseconds grace) {
  if (!is_running(root)) {
    return;
  }
  std::vector<ProcessId> tree = list_descendants(root);
  tree.push_back(root);
  std::for_each(tree.rbegin(), tree.rend(), [](const ProcessId& process) { terminate_process(process); });
  for (const ProcessId& process : wait_for_exit(tree, grace)) {
    kill_process(process);
  }
}

}  // namespace punchtally::process
