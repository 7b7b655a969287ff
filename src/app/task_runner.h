// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <future>
#include <stop_token>
#include <thread>

namespace punchtally {

// Runs one task at a time on a thread that it owns, and asks it to stop when
// its owner goes: no task thread outlives the runner.
class TaskRunner {
 public:
  TaskRunner() = default;
  // Asks the task to stop and waits for it to end.
  ~TaskRunner();
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  // Stopped once request_stop has been called; the same for every task.
  std::stop_token stop_token() const { return stop_.get_token(); }

  // Runs work on a new thread. The caller starts a task only once the one
  // before has ended its work; that task's thread is joined here first.
  // Raises std::system_error when no thread can be started.
  void start(std::function<void()> work);

  void request_stop() { stop_.request_stop(); }

  // Ready once the task started last has ended, or at once when none was
  // started. Another thread may wait on it.
  std::shared_future<void> task_end() const;

 private:
  std::stop_source stop_;
  std::shared_future<void> ended_;
  std::thread thread_;
};

}  // namespace punchtally
