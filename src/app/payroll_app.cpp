// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/payroll_app.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <system_error>

#include "app/captions.h"
#include "app/input_text.h"
#include "app/shown_text.h"
#include "app/sized_widgets.h"
#include "app/summary_window.h"
#include "app/task_progress.h"
#include "app/widget_binding.h"
#include "app/window_controls.h"
#include "hours/weekend_window.h"
#include "narration/task_plans.h"
#include "punchtally/build_constants.h"

namespace punchtally {
namespace {

constexpr int ENTRY_CHARACTERS = 42;
constexpr int LOG_LINES = 20;
// How long the close waits for a task that was asked to stop. Its waits and
// its command in flight end at once, and a driver service it was starting
// is stopped, so it ends well within.
constexpr std::chrono::seconds TASK_END_WAIT{3};
// How often the closing window looks whether its close's worker has ended.
constexpr std::chrono::milliseconds CLOSE_WATCH{10};

QString help_text() {
  return QString::fromStdString(
      "Workflow:\n"
      "1. Login.\n"
      "2. Open Punch Report.\n"
      "3. Run Export. The app will open the Employee Punch Report page, set the dates, run the report, parse the "
      "rows, and create the Word file.\n"
      "\n"
      "Weekend hours only count for time actually worked from " +
      weekend_start_words() + " to " + weekend_end_words() + ".");
}

// Room around a widget inside its grid cell, in pixels.
struct Padding {
  int x;
  int top;
  int bottom;
};

constexpr Padding CELL{6, 6, 6};

// The grid itself has no spacing: each cell is a box whose margins are the
// widget's own padding, so rows can be spaced unevenly. A widget added without
// alignment fills the cell across; one with alignment keeps its natural size.
QBoxLayout* padded(QWidget* widget, Padding padding, Qt::Alignment alignment = {}) {
  auto* box = new QHBoxLayout;
  box->setContentsMargins(padding.x, padding.top, padding.x, padding.bottom);
  box->setSpacing(0);
  box->addWidget(widget, 0, alignment);
  return box;
}

// The window's controls by their place in the focus order.
using Controls = std::array<QWidget*, WINDOW_CONTROLS.size()>;

QWidget*& slot(Controls& controls, WindowControl control) { return controls[static_cast<std::size_t>(control)]; }

// Rows 0 to 5: the labelled entries, "Browse" beside the output file, and the
// check box. Each label is its entry's buddy: its accelerator focuses it.
void add_inputs(QGridLayout& grid, QWidget* frame, WindowInputs& inputs, const std::function<void()>& browse,
                Controls& controls) {
  const struct {
    WindowControl control;
    ValueHolder<std::string>& holder;
    bool masked;
  } entries[] = {
      {WindowControl::user_name, inputs.username_var, false},    {WindowControl::password, inputs.password_var, true},
      {WindowControl::start_date, inputs.start_date_var, false}, {WindowControl::end_date, inputs.end_date_var, false},
      {WindowControl::output, inputs.output_var, false},
  };
  int row = 0;
  for (const auto& entry_row : entries) {
    auto* label = new QLabel(control_text(entry_row.control).caption, frame);
    grid.addLayout(padded(label, CELL, Qt::AlignLeft), row, 0);
    auto* entry = new CharWidthEntry(ENTRY_CHARACTERS, frame);
    label->setBuddy(entry);
    if (entry_row.masked) {
      auto* style = new StarPasswordStyle;
      style->setParent(entry);
      entry->setStyle(style);
      entry->setEchoMode(QLineEdit::Password);
    }
    bind_holder(entry, entry_row.holder);
    grid.addLayout(padded(entry, CELL), row, 1);
    slot(controls, entry_row.control) = entry;
    ++row;
  }

  auto* browse_button = new QPushButton(control_text(WindowControl::browse).caption, frame);
  QObject::connect(browse_button, &QPushButton::clicked, browse);
  grid.addLayout(padded(browse_button, CELL, Qt::AlignCenter), 4, 2);
  slot(controls, WindowControl::browse) = browse_button;

  auto* headless = new QCheckBox(control_text(WindowControl::headless).caption, frame);
  bind_holder(headless, inputs.headless_var);
  grid.addLayout(padded(headless, CELL, Qt::AlignLeft), 5, 1);
  slot(controls, WindowControl::headless) = headless;
}

struct Action {
  WindowControl control;
  std::function<void()> run;
};

// Row 6: the action buttons side by side from the left, and the task's
// progress to their right.
std::array<QPushButton*, 4> add_action_row(QGridLayout& grid, QWidget* frame, const std::array<Action, 4>& actions,
                                           TaskProgress*& progress, Controls& controls) {
  auto* button_row = new QWidget(frame);
  auto* buttons = new QHBoxLayout(button_row);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(0);
  std::array<QPushButton*, 4> made{};
  for (std::size_t i = 0; i < actions.size(); ++i) {
    made[i] = new QPushButton(control_text(actions[i].control).caption, button_row);
    QObject::connect(made[i], &QPushButton::clicked, actions[i].run);
    buttons->addLayout(padded(made[i], Padding{4, 0, 0}));
    slot(controls, actions[i].control) = made[i];
  }
  progress = new TaskProgress(button_row);
  buttons->addWidget(progress);
  buttons->addStretch(1);
  grid.addLayout(padded(button_row, Padding{6, 8, 8}), 6, 0, 1, 3);
  return made;
}

// Row 7: the help text. It fills the row across and wraps at word boundaries
// there, so that no word of its longest line is cut off at the window's
// default width or a narrower one.
void add_help(QGridLayout& grid, QWidget* frame) {
  auto* help = new QLabel(help_text(), frame);
  help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  help->setTextFormat(Qt::PlainText);
  help->setWordWrap(true);
  grid.addLayout(padded(help, Padding{6, 0, 8}), 7, 0, 1, 3);
}

// Row 8: the log, the one part that grows taller with the window. It is read
// only, and takes the focus so that a screen reader can go through it line
// by line; Tab leaves it.
QPlainTextEdit* add_log(QGridLayout& grid, QWidget* frame, Controls& controls) {
  auto* log_box = new LinesHighTextArea(LOG_LINES, frame);
  log_box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  log_box->setWordWrapMode(QTextOption::WordWrap);
  log_box->setReadOnly(true);
  log_box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  log_box->setTabChangesFocus(true);
  log_box->setFocusPolicy(Qt::StrongFocus);
  grid.addLayout(padded(log_box, CELL), 8, 0, 1, 3);
  slot(controls, WindowControl::log) = log_box;
  return log_box;
}

// Names each control for a screen reader, and chains the focus in the
// table's order. Enter in an entry goes on to the next control: no task
// starts but from its button.
void name_and_order(const Controls& controls) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    QWidget* control = controls[i];
    control->setAccessibleName(QString::fromStdString(caption_words(WINDOW_CONTROLS[i].caption)));
    control->setAccessibleDescription(QString::fromUtf8(WINDOW_CONTROLS[i].description));
    if (i + 1 < controls.size()) QWidget::setTabOrder(control, controls[i + 1]);
    if (auto* entry = qobject_cast<QLineEdit*>(control); entry && i + 1 < controls.size()) {
      QObject::connect(entry, &QLineEdit::returnPressed, controls[i + 1],
                       [next = controls[i + 1]] { next->setFocus(Qt::TabFocusReason); });
    }
  }
}

}  // namespace

const std::string& default_output() {
  static const std::string path = QDir(QDir::homePath()).filePath("employee_punch_report.docx").toStdString();
  return path;
}

PortalMaker portal_at(PortalAddresses addresses) {
  return [addresses = std::move(addresses)](WindowSinks sinks) {
    return std::make_shared<PortalUnits>(std::move(sinks.log), window_captions(), addresses, PortalLimits{},
                                         std::move(sinks.steps), std::move(sinks.stop));
  };
}

PayrollApp::PayrollApp(const PortalMaker& portal, WindowTasks tasks, const DialogSink& dialogs, DesktopSeams desktop)
    : inputs_(std::make_unique<WindowInputs>(DEFAULT_USERNAME, default_output())),
      tasks_(std::move(tasks)),
      dialogs_(dialogs ? dialogs : message_boxes(this)),
      desktop_(std::move(desktop)),
      gate_(std::make_shared<UiGate>(UiHooks{
          [this](const std::string& line) { log(line); },
          [this](DialogKind kind, const std::string& title, const std::string& text) {
            show_dialog(kind, title, text);
          },
          [this] { task_ended(); },
          [this] { return current_values(*inputs_); },
          [this](TaskStep begun) { step_began(begun); },
          [this](const DialogRequest& request) { desktop_.button_dialogs(request); },
          [this](std::shared_ptr<const ExportOutcome> outcome) {
            last_export_ = std::move(outcome);
            if (summary_window_) summary_window_->show_export(last_export_);
          },
          [this](const std::string& path) { desktop_.open_document(path); },
          [this] { show_summary(); },
      })) {
  if (!desktop_.button_dialogs) {
    // A test that records plain boxes sees these boxes the same way.
    desktop_.button_dialogs = dialogs ? ButtonDialogSink([sink = dialogs_](const DialogRequest& request) {
      sink(request.kind, request.title, request.text);
    })
                                      : message_boxes_with_buttons(this);
  }
  if (!desktop_.open_document) {
    desktop_.open_document = desktop_opener(this, [this](DialogKind kind, const std::string& title,
                                                         const std::string& text) { show_dialog(kind, title, text); });
  }
  setWindowTitle(QString::fromUtf8(APP_TITLE));
  resize(860, 620);
  // Closing the window ends its life; main ends the program on that.
  setAttribute(Qt::WA_DeleteOnClose);
  // The sink holds only a weak handle to the window: the automation may
  // outlive it in the hands of a task. Steps take the log lines' road, so
  // that they arrive in order with them. A stop of the window's tasks ends
  // the waits of its browser sessions.
  rosnet_ = std::make_shared<RosnetAutomation>(
      portal({[ui = UiHandle(gate_)](const std::string& message) { ui.log(message); },
              [ui = UiHandle(gate_)](TaskStep begun) { ui.step(begun); }, runner_.stop_token()}));
  build_ui();
}

PayrollApp::~PayrollApp() = default;

void PayrollApp::build_ui() {
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* frame = new QWidget(this);
  outer->addWidget(frame);

  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(12, 12, 12, 12);
  grid->setSpacing(0);

  Controls controls{};
  add_inputs(
      *grid, frame, *inputs_, [this] { pick_output(); }, controls);
  action_buttons_ = add_action_row(*grid, frame,
                                   {{
                                       {WindowControl::login, [this] { start_login(); }},
                                       {WindowControl::open_report, [this] { start_open_report(); }},
                                       {WindowControl::run_export, [this] { start_run_export(); }},
                                       {WindowControl::close_browser, [this] { start_close_browser(); }},
                                   }},
                                   progress_, controls);
  add_help(*grid, frame);
  log_box_ = add_log(*grid, frame, controls);
  name_and_order(controls);

  grid->setColumnStretch(1, 1);
  grid->setRowStretch(8, 1);
}

void PayrollApp::pick_output() {
  const QPointer<QFileDialog> dialog = new QFileDialog(this);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix("docx");
  dialog->setNameFilter("Word document (*.docx)");
  dialog->selectFile("employee_punch_report.docx");
  const bool answered = run_modal(*dialog);
  // Gone with the window, which a close during the dialog destroys.
  if (!dialog) return;
  const QStringList chosen =
      answered && dialog->result() == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
  delete dialog.data();
  if (chosen.isEmpty() || chosen.front().isEmpty()) return;
  inputs_->output_var.set(chosen.front().toStdString());
}

void PayrollApp::log(const std::string& message) {
  QTextCursor end(log_box_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(shown_text(message + "\n"));
  log_box_->verticalScrollBar()->setValue(log_box_->verticalScrollBar()->maximum());
}

void PayrollApp::threadsafe_log(const std::string& message) const { UiHandle(gate_).log(message); }

void PayrollApp::show_dialog(DialogKind kind, const std::string& title, const std::string& text) {
  dialogs_(kind, title, text);
}

void PayrollApp::show_summary() {
  if (!last_export_) return;
  if (!summary_window_) {
    summary_window_ = new SummaryWindow(this);
    summary_window_->show_export(last_export_);
  }
  summary_window_->show();
  summary_window_->raise();
  summary_window_->open_on_first_difference();
}

void PayrollApp::closeEvent(QCloseEvent* event) {
  if (may_go_) {
    // Accepted, the window is hidden and, being deleted on close, destroyed
    // once the event loop is free.
    event->accept();
    return;
  }
  event->ignore();
  begin_closing();
}

void PayrollApp::begin_closing() {
  if (closing_) return;
  closing_ = true;
  // First the stop, so that a task's waits and its command in flight end
  // while the browser closes, and its later commands fail at once.
  runner_.request_stop();
  gate_->close();
  close_open_dialogs();
  if (summary_window_) summary_window_->close();
  show_closing();
  const auto close_quietly = [](RosnetAutomation& automation) {
    try {
      automation.close_browser();
    } catch (...) {
      // The window goes whatever happened to the browser.
    }
  };
  try {
    // The worker holds what it uses and nothing of the window; the window
    // watches for its end.
    closer_.start([close_quietly, automation = rosnet_, task_end = runner_.task_end()] {
      close_quietly(*automation);
      if (task_end.wait_for(TASK_END_WAIT) != std::future_status::ready) {
        std::fputs("The background task is still ending; the window waits for it as it goes.\n", stderr);
      }
      // A browser that the task launched while the first close ran.
      if (automation->has_browser()) close_quietly(*automation);
    });
  } catch (const std::system_error&) {
    // Without a thread the close runs here.
    close_quietly(*rosnet_);
  }
  auto* watch = new QTimer(this);
  connect(watch, &QTimer::timeout, this, [this, watch, closed = closer_.task_end()] {
    // The window goes from the outermost loop, once no box's loop that the
    // close ended is left on the stack.
    if (closed.wait_for(std::chrono::seconds(0)) != std::future_status::ready || open_dialog_loops() > 0) return;
    watch->stop();
    may_go_ = true;
    close();
  });
  watch->start(CLOSE_WATCH);
}

void PayrollApp::show_closing() {
  for (QWidget* input : findChildren<QLineEdit*>()) input->setEnabled(false);
  for (QWidget* input : findChildren<QAbstractButton*>()) input->setEnabled(false);
  progress_->plan(close_browser_steps());
  progress_->begin_step(listed(TaskStep::ClosingBrowser, CLOSE_BROWSER_STEPS));
  log("Closing the window...");
}

}  // namespace punchtally
