// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "app/window_error.h"

namespace punchtally {

namespace {

constexpr int WATCHED_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// Written by the handler, which may run on any thread at any moment, so only
// lock-free atomics and async-signal-safe calls are used there.
volatile std::sig_atomic_t signal_received = 0;
int wake_read = -1;
int wake_write = -1;
struct sigaction earlier_actions[NSIG];

void on_watched_signal(int signal) {
  if (signal_received != 0) {
    // The orderly shutdown is already under way: end at once, by the signal,
    // through the handler that was there before (which removes a save's
    // temporary file) when there was one.
    const auto earlier = earlier_actions[signal].sa_handler;
    if (earlier != SIG_DFL && earlier != SIG_IGN) {
      earlier(signal);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    ::_exit(128 + signal);
  }
  signal_received = signal;
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(wake_write, &byte, 1);
  errno = saved;
}

void install_handlers() {
  struct sigaction action {};
  action.sa_handler = on_watched_signal;
  sigemptyset(&action.sa_mask);
  // Other threads' system calls go on after the handler has run.
  action.sa_flags = SA_RESTART;
  for (const int signal : WATCHED_SIGNALS) {
    ::sigaction(signal, &action, &earlier_actions[signal]);
  }
}

void restore_handlers() {
  for (const int signal : WATCHED_SIGNALS) {
    ::sigaction(signal, &earlier_actions[signal], nullptr);
  }
}

}  // namespace

SignalWatch::SignalWatch(std::function<void()> on_signal, QObject* parent)
    : QObject(parent), on_signal_(std::move(on_signal)) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw WindowError(std::string("Could not make the pipe that watches for signals: ") + std::strerror(errno));
  }
  wake_read = ends[0];
  wake_write = ends[1];
  signal_received = 0;
  notifier_ = new QSocketNotifier(static_cast<qintptr>(wake_read), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { drain(); });
  install_handlers();
}

SignalWatch::~SignalWatch() {
  restore_handlers();
  notifier_->setEnabled(false);
  ::close(wake_read);
  ::close(wake_write);
  wake_read = -1;
  wake_write = -1;
}

void SignalWatch::drain() {
  char bytes[16];
  while (::read(wake_read, bytes, sizeof bytes) > 0) {
  }
  if (!delivered_ && signal_received != 0) {
    delivered_ = true;
    on_signal_();
  }
}

}  // namespace punchtally
