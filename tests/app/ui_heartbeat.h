#pragma once

#include <QTimer>
#include <chrono>

namespace punchtally::app_test {

// Beats on the UI thread every few milliseconds, in whichever event loop
// runs, and keeps the longest time between two beats: how long the UI
// thread was kept from its event loop, beat interval included.
class UiHeartbeat {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds BEAT{5};

  UiHeartbeat() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const Clock::time_point now = Clock::now();
      longest_ = std::max(longest_, std::chrono::duration_cast<std::chrono::milliseconds>(now - last_));
      last_ = now;
      ++beats_;
    });
    restart();
  }

  // Forgets the beats so far.
  void restart() {
    last_ = Clock::now();
    longest_ = std::chrono::milliseconds(0);
    beats_ = 0;
    timer_.start(BEAT);
  }

  // The longest gap so far, counting the one still open.
  std::chrono::milliseconds longest_gap() const {
    return std::max(longest_, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last_));
  }
  long beats() const { return beats_; }

 private:
  QTimer timer_;
  Clock::time_point last_;
  std::chrono::milliseconds longest_{0};
  long beats_ = 0;
};

}  // namespace punchtally::app_test
