// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/task_runner.h"

#include <utility>

namespace punchtally {

// Runs work on one owned thread, joining the previous one before its replacement because assigning
// over a joinable std::thread terminates the program.
TaskRunner::~TaskRunner() {
  stop_.request_stop();
  if (thread_.joinable()) thread_.join();
}

void TaskRunner::start(std::function<void()> work) {
  if (thread_.joinable()) thread_.join();
  std::promise<void> ended;
  std::shared_future<void> ended_future = ended.get_future().share();
  thread_ = std::thread([work = std::move(work), ended = std::move(ended)]() mutable {
    work();
    ended.set_value();
  });
  // Assigned only once the thread has started, so a failed start leaves the earlier future in
  // place.
  ended_ = std::move(ended_future);
}

std::shared_future<void> TaskRunner::task_end() const {
  if (ended_.valid()) return ended_;
  std::promise<void> none;
  none.set_value();
  return none.get_future().share();
}

}  // namespace punchtally
