// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/save_signals.h"

#include <signal.h>

#include <array>

#include "document/temporary_file.h"

namespace punchtally {
namespace {

// The signals whose default action ends the process and that a handler can
// catch; faults of the program itself are left to their default action.
constexpr std::array<int, 12> ENDING_SIGNALS{SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGPIPE, SIGALRM,
                                             SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU, SIGABRT};

void remove_then_end(int signal_number) {
  remove_pending_temporary_files();
  ::signal(signal_number, SIG_DFL);
  sigset_t just_this;
  ::sigemptyset(&just_this);
  ::sigaddset(&just_this, signal_number);
  ::pthread_sigmask(SIG_UNBLOCK, &just_this, nullptr);
  ::raise(signal_number);
}

}  // namespace

void prepare_process_for_saving() {
  ::signal(SIGXFSZ, SIG_IGN);
  for (const int signal_number : ENDING_SIGNALS) {
    struct sigaction current {};
    if (::sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction cleanup {};
    cleanup.sa_handler = remove_then_end;
    ::sigfillset(&cleanup.sa_mask);
    ::sigaction(signal_number, &cleanup, nullptr);
  }
}

}  // namespace punchtally
