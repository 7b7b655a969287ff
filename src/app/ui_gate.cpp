// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ui_gate.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <exception>
#include <future>
#include <memory>

#include "error/stop_error.h"

namespace punchtally {

void UiHandle::log(std::string line) const {
  post([line = std::move(line)](const UiHooks& hooks) { hooks.log(line); });
}

void UiHandle::dialog(DialogKind kind, std::string title, std::string text) const {
  post([kind, title = std::move(title), text = std::move(text)](const UiHooks& hooks) {
    hooks.dialog(kind, title, text);
  });
}

void UiHandle::dialogs_in_turn(std::vector<DialogRequest> dialogs) const {
  post([gate = gate_, dialogs = std::move(dialogs)](const UiHooks& hooks) {
    for (const DialogRequest& request : dialogs) {
      // The window may have started to close while the box before was open.
      if (const auto open = gate.lock(); !open || !open->open_) return;
      if (request.buttons.empty() || !hooks.button_dialog) {
        hooks.dialog(request.kind, request.title, request.text);
      } else {
        hooks.button_dialog(request);
      }
    }
  });
}

void UiHandle::task_ended() const {
  post([](const UiHooks& hooks) { hooks.task_ended(); });
}

void UiHandle::step(TaskStep begun) const {
  post([begun](const UiHooks& hooks) {
    if (hooks.step) hooks.step(begun);
  });
}

void UiHandle::export_finished(std::shared_ptr<const ExportOutcome> outcome) const {
  post([outcome = std::move(outcome)](const UiHooks& hooks) {
    if (hooks.export_finished) hooks.export_finished(outcome);
  });
}

void UiHandle::open_document(std::string path) const {
  post([path = std::move(path)](const UiHooks& hooks) {
    if (hooks.open_document) hooks.open_document(path);
  });
}

void UiHandle::show_summary() const {
  post([](const UiHooks& hooks) {
    if (hooks.show_summary) hooks.show_summary();
  });
}

InputValues UiHandle::read_inputs(const std::stop_token& stop) const {
  // Answered once, by the UI thread or by the stop request, whichever comes
  // first; the later answer finds the promise satisfied and is dropped.
  auto reply = std::make_shared<std::promise<InputValues>>();
  std::future<InputValues> values = reply->get_future();
  const std::stop_callback refuse(stop, [reply] {
    try {
      reply->set_exception(std::make_exception_ptr(StopRequestedError()));
    } catch (const std::future_error&) {
    }
  });
  post([reply](const UiHooks& hooks) {
    try {
      reply->set_value(hooks.read_inputs());
    } catch (const std::future_error&) {
    }
  });
  return values.get();
}

void UiHandle::post(std::function<void(const UiHooks&)> call) const {
  // Posted to the application object rather than to a widget: it outlives
  // every window, and a queued call to one receiver keeps posting order. The
  // gate is looked at only when the call runs, on the UI thread, which is
  // also where the window closes and destroys it.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [gate = gate_, call = std::move(call)] {
        if (const auto open = gate.lock(); open && open->open_) call(open->hooks_);
      },
      Qt::QueuedConnection);
}

}  // namespace punchtally
