/*
 * Pairs each task's thread with a future, because a std::thread cannot be joined with a time
 * limit.
 */
#include "app/task_runner.h"

#include <utility>

namespace punchtally {

TaskRunner::~TaskRunner() {
  stop_.request_stop();
  if (thread_.joinable()) thread_.join();
}

void TaskRunner::start(std::function<void()> work) {
  if (thread_.joinable()) thread_.join();
  std::promise<void> ended;
  std::future<void> ended_future = ended.get_future();
  thread_ = std::thread([work = std::move(work), ended = std::move(ended)]() mutable {
    // work must catch its own exceptions: one that leaves the thread's function ends the program.
    work();
    ended.set_value();
  });
  ended_ = std::move(ended_future);
}

bool TaskRunner::wait_for_end(std::chrono::milliseconds limit) {
  if (!thread_.joinable()) return true;
  if (ended_.wait_for(limit) != std::future_status::ready) return false;
  // Joining makes the next call return true at once.
  thread_.join();
  return true;
}

}  // namespace punchtally
