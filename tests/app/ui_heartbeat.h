// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace punchtally::app_test {

using Clock = std::chrono::steady_clock;

// The longest the UI thread may be kept from its loop while a window closes,
// as the tests hold it. The target is 100 ms; ten times that keeps a loaded
// machine's scheduling out of the verdict, while a close on the UI thread,
// which takes seconds with a browser, still fails it.
inline constexpr std::chrono::milliseconds STALL_LIMIT{1000};

// Beats on the UI thread every few milliseconds, in whichever event loop
// runs, and keeps the longest time between two beats: how long the UI
// thread was kept from its event loop, beat interval included.
class UiHeartbeat {
 public:
  static constexpr std::chrono::milliseconds BEAT{5};

  UiHeartbeat() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const Clock::time_point now = Clock::now();
      longest_ = std::max(longest_, std::chrono::duration_cast<std::chrono::milliseconds>(now - last_));
      last_ = now;
    });
    restart();
  }

  // Forgets the beats so far.
  void restart() {
    last_ = Clock::now();
    longest_ = std::chrono::milliseconds(0);
    timer_.start(BEAT);
  }

  // The longest gap so far, counting the one still open.
  std::chrono::milliseconds longest_gap() const {
    return std::max(longest_, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last_));
  }

 private:
  QTimer timer_;
  Clock::time_point last_;
  std::chrono::milliseconds longest_{0};
};

// A close of a window, timed: from the request until the window is
// destroyed, with the UI thread's longest gap meanwhile.
class TimedClose {
 public:
  explicit TimedClose(QWidget* window) : window_(window) {}

  // Asks the window to close; may be called from inside a nested loop.
  void ask() {
    asked_at_ = Clock::now();
    heartbeat_.restart();
    window_->close();
  }

  // Runs the event loop until the window is gone; false when it is still
  // there after limit.
  bool wait_gone(std::chrono::milliseconds limit) {
    const bool gone = QTest::qWaitFor([this] { return window_.isNull(); }, static_cast<int>(limit.count()));
    if (gone) {
      gone_after_ = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked_at_);
      longest_gap_ = heartbeat_.longest_gap();
    }
    return gone;
  }

  std::chrono::milliseconds gone_after() const { return gone_after_; }
  std::chrono::milliseconds longest_gap() const { return longest_gap_; }

 private:
  QPointer<QWidget> window_;
  UiHeartbeat heartbeat_;
  Clock::time_point asked_at_;
  std::chrono::milliseconds gone_after_{0};
  std::chrono::milliseconds longest_gap_{0};
};

}  // namespace punchtally::app_test
