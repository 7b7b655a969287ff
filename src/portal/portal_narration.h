// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>

#include "narration/log_sink.h"
#include "narration/task_step.h"
#include "portal/window_captions.h"

namespace punchtally {

// Where the portal units tell what they do: the log's lines, and the steps
// of the window's work as each begins. Either sink may be empty. The
// window's captions are the words its messages use for the window's
// controls.
class PortalNarration {
 public:
  PortalNarration(LogSink log, StepSink steps, WindowCaptions captions)
      : log_(std::move(log)), steps_(std::move(steps)), captions_(std::move(captions)) {}

  void log(const std::string& message) const {
    if (log_) log_(message);
  }
  void step(TaskStep begun) const {
    if (steps_) steps_(begun);
  }
  const WindowCaptions& captions() const { return captions_; }

 private:
  LogSink log_;
  StepSink steps_;
  WindowCaptions captions_;
};

}  // namespace punchtally
