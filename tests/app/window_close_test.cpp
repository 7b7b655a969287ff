// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "app/payroll_app.h"
#include "app/task_progress.h"
#include "app/window_controls.h"
#include "ui_heartbeat.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

// Generous: the close of a window without a browser takes milliseconds.
constexpr int GONE_WITHIN_MS = 60000;

// What the window showed right after the close was asked for.
struct ClosingView {
  bool visible = false;
  std::vector<bool> buttons_enabled;
  std::string last_log_line;
  std::string progress;
};

ClosingView look_at(PayrollApp& window) {
  ClosingView view;
  view.visible = window.isVisible();
  for (const char* text : {"1) Login", "2) Open Punch Report", "3) Run Export", "Close Browser"}) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
      if (caption_words(button->text().toStdString()) == text) view.buttons_enabled.push_back(button->isEnabled());
    }
  }
  const QStringList lines = window.findChild<QPlainTextEdit*>()->toPlainText().split('\n', Qt::SkipEmptyParts);
  view.last_log_line = lines.isEmpty() ? "" : lines.back().toStdString();
  const auto* progress = window.findChild<TaskProgress*>();
  for (const QLabel* label : progress->findChildren<QLabel*>()) {
    if (progress->isVisible()) view.progress += label->text().toStdString();
  }
  return view;
}

// A state the window can be in when it is asked to close, and how the test
// brings it there. A state with a box names the box's title; the close then
// comes from inside the box's loop, once the box is up.
struct CloseState {
  const char* name;
  const char* box_title;
  std::function<void(WindowWithBoxes& real)> enter;
  WindowTasks tasks = payroll_tasks();
};

void PrintTo(const CloseState& state, std::ostream* out) { *out << state.name; }

// A task that waits for its stop and then posts a box and a log line, which
// the closing window must drop.
const WorkBody TASK_THAT_WAITS{"waiting_task", [](const TaskContext& task) {
                                 std::mutex mutex;
                                 std::condition_variable_any never_notified;
                                 std::unique_lock lock(mutex);
                                 never_notified.wait(lock, task.stop, [] { return false; });
                                 task.ui.log("after the close");
                                 task.ui.dialog(DialogKind::Error, "Error", "after the close");
                               }};

// Set by the "Success" box's button should it run.
bool success_button_ran = false;

// A task that shows "Success" with a button, and a box to follow it.
const WorkBody TASK_THAT_SUCCEEDS{
    "success_task", [](const TaskContext& task) {
      task.ui.dialogs_in_turn(
          {{DialogKind::Information, "Success", "Done.", {{"Open Document", [] { success_button_ran = true; }}}},
           {DialogKind::Warning, "Check the Report", "never shown"}});
    }};

// The program's tasks, but for "Close Browser", which starts task.
WindowTasks closing_with(const WorkBody& task) {
  WindowTasks tasks = payroll_tasks();
  tasks.close_browser = task;
  return tasks;
}

const CloseState CLOSE_STATES[] = {
    {"Idle", nullptr, [](WindowWithBoxes&) {}},
    {"TaskWaits", nullptr, [](WindowWithBoxes& real) { real.button("Close Browser")->click(); },
     closing_with(TASK_THAT_WAITS)},
    {"InputErrorBox", "Input Error",
     [](WindowWithBoxes& real) {
       real.inputs().password_var.set("");
       real.button("1) Login")->click();
     }},
    {"SaveDialog", "", [](WindowWithBoxes& real) { real.button("Browse")->click(); }},
    {"SuccessBoxWithButtons", "Success", [](WindowWithBoxes& real) { real.button("Close Browser")->click(); },
     closing_with(TASK_THAT_SUCCEEDS)},
};

class ClosingTheWindowIn : public ::testing::TestWithParam<CloseState> {};

// The close shows the window as closing at once and leaves it to a worker;
// a box that is open closes first, and what the box or a task would do
// after the close does not happen. The window is gone soon after.
TEST_P(ClosingTheWindowIn, ShowsClosingClosesTheBoxesAndGoes) {
  const CloseState& state = GetParam();
  success_button_ran = false;
  WindowWithBoxes real(state.tasks);
  TimedClose close(real.window);
  std::vector<std::string> boxes_seen;
  QPointer<QWidget> box_seen;
  ClosingView view;
  bool asked = false;
  const auto ask_to_close = [&] {
    asked = true;
    close.ask();
    view = look_at(*real.window);
  };
  // Looks for boxes all along: the one the state opens, and any that should
  // not open after the close.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == box_seen) return;
    box_seen = modal;
    boxes_seen.push_back(modal->windowTitle().toStdString());
    if (!asked && state.box_title != nullptr) ask_to_close();
  });
  watch.start(5);

  state.enter(real);
  if (state.box_title == nullptr) {
    ask_to_close();
  } else {
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked || real.window.isNull(); }, GONE_WITHIN_MS)) << "no box opened";
  }
  ASSERT_TRUE(close.wait_gone(std::chrono::milliseconds(GONE_WITHIN_MS))) << "the window did not go";
  // Boxes the task would open after the close get their chance to show.
  QTest::qWait(50);
  std::cout << "close " << state.name << ": window gone after " << close.gone_after().count()
            << " ms, longest UI-thread gap " << close.longest_gap().count() << " ms\n";

  EXPECT_LT(close.longest_gap(), STALL_LIMIT);
  EXPECT_TRUE(view.visible);
  EXPECT_EQ(view.buttons_enabled, std::vector<bool>(4, false));
  EXPECT_EQ(view.last_log_line, "Closing the window...");
  EXPECT_EQ(view.progress, "1 of 1: closing the browser");
  const std::vector<std::string> expected_boxes =
      state.box_title == nullptr ? std::vector<std::string>{} : std::vector<std::string>{state.box_title};
  if (state.box_title != nullptr && *state.box_title == '\0') {
    // The save dialog's title is the platform's.
    ASSERT_EQ(boxes_seen.size(), 1U);
  } else {
    EXPECT_EQ(boxes_seen, expected_boxes);
  }
  EXPECT_FALSE(success_button_ran);
}

std::string state_name(const ::testing::TestParamInfo<CloseState>& state) { return state.param.name; }

INSTANTIATE_TEST_SUITE_P(States, ClosingTheWindowIn, ::testing::ValuesIn(CLOSE_STATES), state_name);

}  // namespace
}  // namespace punchtally::app_test
