#include "app/ui_gate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <string>
#include <thread>
#include <vector>

namespace punchtally {
namespace {

// A gate whose hooks write down what reaches the window.
struct RecordingGate {
  std::vector<std::string> calls;
  std::shared_ptr<UiGate> gate = std::make_shared<UiGate>(UiHooks{
      [this](const std::string& line) { calls.push_back("log " + line); },
      [this](DialogKind kind, const std::string& title, const std::string& text) {
        calls.push_back(std::string(kind == DialogKind::Error ? "error " : "information ") + title + ": " + text);
      },
      [this] { calls.push_back("ended"); },
  });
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
  auto gate = std::make_shared<UiGate>(UiHooks{[&ran](const std::string&) { ran = true; }, {}, {}});
  const UiHandle handle(gate);
  handle.log("posted while the gate lives");
  const std::weak_ptr<UiGate> watch = gate;
  gate.reset();
  EXPECT_TRUE(watch.expired());
  handle.log("posted after the gate went");
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace punchtally
