// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <utility>

namespace punchtally {

// The current value of one input, on the UI thread: written as the user
// edits, or through set, and read there.
template <typename T>
class ValueHolder {
 public:
  explicit ValueHolder(T initial = T{}) : value_(std::move(initial)) {}
  ValueHolder(const ValueHolder&) = delete;
  ValueHolder& operator=(const ValueHolder&) = delete;

  const T& get() const { return value_; }

  // Changes the value and what the bound widget shows.
  void set(const T& value) {
    store(value);
    if (show_) show_(value);
  }

  // Takes a value that the bound widget already shows.
  void store(const T& value) { value_ = value; }

  void on_set(std::function<void(const T&)> show) { show_ = std::move(show); }

 private:
  T value_;
  std::function<void(const T&)> show_;
};

}  // namespace punchtally
