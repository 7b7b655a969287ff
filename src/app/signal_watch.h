// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;

namespace punchtally {

// Turns SIGTERM, SIGINT, SIGHUP and SIGQUIT (a kill, Ctrl+C, a closed
// terminal, a logout) into one call of on_signal on the UI thread, through a
// pipe that the event loop watches: the signal handler itself only writes a
// byte. A second of these signals ends the program at once; the guard process
// of an open browser then ends the browser and removes its profile folder.
// One watch at a time.
class SignalWatch : public QObject {
 public:
  SignalWatch(std::function<void()> on_signal, QObject* parent);
  ~SignalWatch() override;
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

 private:
  void drain();

  std::function<void()> on_signal_;
  QSocketNotifier* notifier_ = nullptr;
  bool delivered_ = false;
};

}  // namespace punchtally
