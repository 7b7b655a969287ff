// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "app/export_outcome.h"
#include "app/window_inputs.h"
#include "narration/task_step.h"

namespace punchtally {

// What a task may ask of the window. Each hook runs on the UI thread.
struct UiHooks {
  std::function<void(const std::string& line)> log;
  DialogSink dialog;
  std::function<void()> task_ended;
  std::function<InputValues()> read_inputs;
  // Hooks that not every gate needs; a call to an empty one is dropped.
  std::function<void(TaskStep begun)> step{};
  ButtonDialogSink button_dialog{};
  std::function<void(std::shared_ptr<const ExportOutcome> outcome)> export_finished{};
  std::function<void(const std::string& path)> open_document{};
  std::function<void()> show_summary{};
};

// The window's door for calls from other threads. The window owns it and
// closes it when it starts to go; a call that arrives after that, or after
// the window is gone, is dropped.
class UiGate {
 public:
  explicit UiGate(UiHooks hooks) : hooks_(std::move(hooks)) {}

  // UI thread only.
  void close() { open_ = false; }

 private:
  friend class UiHandle;
  UiHooks hooks_;
  bool open_ = true;
};

// A weak handle to a window's gate: it keeps nothing of the window alive.
// Every call posts to the UI thread's event loop with zero delay and returns
// at once; posted calls run in posting order. Any thread.
class UiHandle {
 public:
  explicit UiHandle(std::weak_ptr<UiGate> gate) : gate_(std::move(gate)) {}

  void log(std::string line) const;
  void dialog(DialogKind kind, std::string title, std::string text) const;
  // Shows each dialog once the one before it is closed. A modal box runs the
  // event loop, in which separately posted dialogs would open over it.
  void dialogs_in_turn(std::vector<DialogRequest> dialogs) const;
  void task_ended() const;
  void step(TaskStep begun) const;
  // The export's figures become the window's last export.
  void export_finished(std::shared_ptr<const ExportOutcome> outcome) const;
  void open_document(std::string path) const;
  void show_summary() const;
  // The window's inputs as they are when the UI thread takes up this call;
  // the caller waits for them. Raises StopRequestedError when stop is
  // requested first, which the window does before it goes.
  InputValues read_inputs(const std::stop_token& stop) const;

 private:
  void post(std::function<void(const UiHooks&)> call) const;

  std::weak_ptr<UiGate> gate_;
};

}  // namespace punchtally
