// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ui_gate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QTest>
#include <future>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "error/stop_error.h"

namespace punchtally {
namespace {

// A gate whose hooks write down what reaches the window.
struct RecordingGate {
  std::vector<std::string> calls;
  std::shared_ptr<UiGate> gate = std::make_shared<UiGate>(UiHooks{
      [this](const std::string& line) { calls.emplace_back("log " + line); },
      [this](DialogKind kind, const std::string& title, const std::string& text) {
        calls.emplace_back(std::string(kind == DialogKind::Error ? "error " : "information ") + title + ": " + text);
      },
      [this] { calls.emplace_back("ended"); },
      [this] {
        calls.emplace_back("read");
        return InputValues{"user", "secret", "03-04-2024", "03-10-2024", output, true};
      },
  });
  std::string output = "first.docx";
};

TEST(UiGate, PostsFromAnotherThreadRunLaterOnTheUiThreadInPostingOrder) {
  RecordingGate window;
  std::thread task([handle = UiHandle(window.gate)] {
    handle.log("one");
    handle.dialog(DialogKind::Information, "Ready", "open");
    handle.log("two");
    handle.dialog(DialogKind::Error, "Error", "failed");
    handle.task_ended();
  });
  task.join();
  EXPECT_TRUE(window.calls.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(window.calls, (std::vector<std::string>{"log one", "information Ready: open", "log two",
                                                    "error Error: failed", "ended"}));
}

// A modal box runs an event loop of its own until it is closed, in which
// separately posted calls run: a dialog shown in turn must not open over the
// one before it.
TEST(UiGate, ShowsDialogsInTurnEachAfterTheOneBeforeIsClosed) {
  std::vector<std::string> calls;
  auto gate = std::make_shared<UiGate>(UiHooks{
      {},
      [&calls](DialogKind, const std::string& title, const std::string&) {
        calls.push_back("open " + title);
        // Closed once the calls posted before it have run.
        QEventLoop box;
        QMetaObject::invokeMethod(&box, &QEventLoop::quit, Qt::QueuedConnection);
        box.exec();
        calls.push_back("close " + title);
      },
      {},
      {},
  });
  const UiHandle handle(gate);
  handle.dialogs_in_turn({{DialogKind::Information, "Success", "done"}, {DialogKind::Warning, "Check", "see"}});
  handle.dialog(DialogKind::Information, "Later", "posted after them");
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, (std::vector<std::string>{"open Success", "open Later", "close Later", "close Success", "open Check",
                                             "close Check"}));
}

TEST(UiGate, DropsWhatArrivesAfterItClosed) {
  RecordingGate window;
  const UiHandle handle(window.gate);
  handle.log("before");
  QCoreApplication::processEvents();
  handle.log("posted before the close, run after it");
  window.gate->close();
  handle.log("after");
  handle.task_ended();
  QCoreApplication::processEvents();
  EXPECT_EQ(window.calls, std::vector<std::string>{"log before"});
}

TEST(UiGate, AHandleKeepsNothingAliveAndOutlivesItsGate) {
  bool ran = false;
  auto gate = std::make_shared<UiGate>(UiHooks{[&ran](const std::string&) { ran = true; }, {}, {}, {}});
  const UiHandle handle(gate);
  handle.log("posted while the gate lives");
  const std::weak_ptr<UiGate> watch = gate;
  gate.reset();
  EXPECT_TRUE(watch.expired());
  handle.log("posted after the gate went");
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

// A task reads the inputs as the UI thread has them when it takes the call up,
// in posting order with the task's other calls.
TEST(UiGate, ReadsTheInputsOnTheUiThreadWhenItTakesTheCallUp) {
  RecordingGate window;
  const UiHandle handle(window.gate);
  std::future<InputValues> read = std::async(std::launch::async, [&handle] {
    handle.log("before the read");
    return handle.read_inputs(std::stop_token());
  });
  // Changed before the UI thread takes the call up: the read sees the change.
  window.output = "second.docx";
  ASSERT_TRUE(
      QTest::qWaitFor([&read] { return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
  const InputValues values = read.get();
  EXPECT_EQ(values.output, "second.docx");
  EXPECT_EQ(values.password, "secret");
  EXPECT_TRUE(values.headless);
  EXPECT_EQ(window.calls, (std::vector<std::string>{"log before the read", "read"}));
}

// A window that goes first asks its task to stop: the read then ends without
// the UI thread, and whatever the UI thread does later finds no reader.
TEST(UiGate, AStopRequestEndsAReadThatTheUiThreadHasNotTakenUp) {
  RecordingGate window;
  const UiHandle handle(window.gate);
  std::stop_source stop;
  std::promise<void> posted;
  std::future<void> read = std::async(std::launch::async, [&handle, &stop, &posted] {
    handle.log("the read follows");
    posted.set_value();
    handle.read_inputs(stop.get_token());
  });
  posted.get_future().wait();
  stop.request_stop();
  EXPECT_THROW(read.get(), StopRequestedError);
  window.gate->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.calls.empty());

  // Requested before the read starts, the stop ends it at once.
  EXPECT_THROW(handle.read_inputs(stop.get_token()), StopRequestedError);
}

}  // namespace
}  // namespace punchtally
