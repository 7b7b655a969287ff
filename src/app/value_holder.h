#pragma once

#include <functional>
#include <mutex>
#include <utility>

namespace punchtally {

// The current value of one input. The UI thread writes it (as the user edits,
// or through set) and a background task may read it at any time; the mutex
// makes every read see a whole value.
template <typename T>
class ValueHolder {
 public:
  explicit ValueHolder(T initial = T{}) : value_(std::move(initial)) {}
  ValueHolder(const ValueHolder&) = delete;
  ValueHolder& operator=(const ValueHolder&) = delete;

  T get() const {
    std::lock_guard lock(mutex_);
    return value_;
  }

  // Changes the value and what the bound widget shows. UI thread only.
  void set(const T& value) {
    store(value);
    if (show_) show_(value);
  }

  // Takes a value that the bound widget already shows. UI thread only.
  void store(const T& value) {
    std::lock_guard lock(mutex_);
    value_ = value;
  }

  void on_set(std::function<void(const T&)> show) { show_ = std::move(show); }

 private:
  mutable std::mutex mutex_;
  T value_;
  std::function<void(const T&)> show_;
};

}  // namespace punchtally
