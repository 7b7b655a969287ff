// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "app/dialogs.h"
#include "app/task_context.h"
#include "app/task_runner.h"
#include "app/ui_gate.h"
#include "app/window_inputs.h"
#include "narration/log_sink.h"
#include "narration/task_step.h"
#include "portal/portal_addresses.h"
#include "portal/portal_units.h"
#include "portal/rosnet_automation.h"

class QCloseEvent;
class QPlainTextEdit;
class QPushButton;

namespace punchtally {
class SummaryWindow;
class TaskProgress;
}  // namespace punchtally

namespace punchtally {

// The user's home directory joined with "employee_punch_report.docx", worked
// out on the first call.
const std::string& default_output();

// What the window hands to the desktop, for a test to stand in for: boxes
// with buttons beside OK (by default the dialog sink's boxes when a test
// gives one, else real ones) and the opening of the written document.
struct DesktopSeams {
  ButtonDialogSink button_dialogs{};
  DocumentOpener open_document{};
};

// What the window gives the portal units it works with: where their log
// lines and steps go, and the stop of the window's tasks, which ends the
// waits of their browser sessions.
struct WindowSinks {
  LogSink log;
  StepSink steps;
  std::stop_token stop;
};

// Makes the portal units that the window's automation drives.
using PortalMaker = std::function<std::shared_ptr<PortalUnits>(WindowSinks sinks)>;

// Units on addresses, with the window's captions and the portal's own limits.
PortalMaker portal_at(PortalAddresses addresses);

// The tool's top-level window: its fields, buttons and log, the browser
// automation, and one background task at a time. Everything here belongs to
// the UI thread; a task gets its own share of the automation and the inputs
// and reaches the window only through the gate.
class PayrollApp : public QWidget {
  Q_OBJECT

 public:
  // The window's automation drives the units that portal makes; its action
  // buttons start tasks. dialogs defaults to modal message boxes over the
  // window. The window deletes itself once it has been closed.
  PayrollApp(const PortalMaker& portal, WindowTasks tasks, const DialogSink& dialogs = {}, DesktopSeams desktop = {});
  ~PayrollApp() override;
  PayrollApp(const PayrollApp&) = delete;
  PayrollApp& operator=(const PayrollApp&) = delete;

 protected:
  // The first close shows the window as closing and hands the close to a
  // worker: it asks a running task to stop, closes every open box, closes
  // the browser and gives the task a short while to end. The window goes
  // once the worker is done, even if the browser's close failed. What the
  // task posts after the first close is dropped.
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_ui();
  void pick_output();
  void log(const std::string& message);
  void threadsafe_log(const std::string& message) const;
  void show_dialog(DialogKind kind, const std::string& title, const std::string& text);

  void set_busy(bool busy);
  // A task's step began: while the sign-in waits for a verification code,
  // "Close Browser" is the one button offered.
  void step_began(TaskStep begun);
  // The running task has ended and posted all it had.
  void task_ended();
  // Opens the summary window on the last export, or brings it forward.
  void show_summary();
  void run_background(const WorkBody& target);

  void validate_credentials() const;
  void validate_dates_and_output() const;

  void start_login();
  void start_open_report();
  void start_run_export();
  void start_close_browser();

  void begin_closing();
  void show_closing();

  std::unique_ptr<WindowInputs> inputs_;
  WindowTasks tasks_;
  DialogSink dialogs_;
  DesktopSeams desktop_;
  std::shared_ptr<UiGate> gate_;
  // Shared with the running task.
  std::shared_ptr<RosnetAutomation> rosnet_;
  bool worker_running_ = false;
  // "Close Browser" was pressed while the sign-in waited for a verification
  // code: the browser closes once that task has ended.
  bool close_after_task_ = false;
  // In the order of the button row: login, open report, run export, close
  // browser.
  std::array<QPushButton*, 4> action_buttons_{};
  QPlainTextEdit* log_box_ = nullptr;
  // Beside the action buttons; shown while a task runs.
  TaskProgress* progress_ = nullptr;
  // The figures of the last export only, and the window that shows them.
  std::shared_ptr<const ExportOutcome> last_export_;
  QPointer<SummaryWindow> summary_window_;
  // Set by the first close; the window goes at the close after may_go_.
  bool closing_ = false;
  bool may_go_ = false;
  // Last, so that it is the first to go: its end waits for the task, which
  // may still post through the gate and use the automation until then.
  TaskRunner runner_;
  // The close's worker, ended before the task's runner: it waits for the
  // task a while.
  TaskRunner closer_;
};

}  // namespace punchtally
