// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>

#include "portal/portal_error.h"
#include "webdriver/error_mapping.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

// The program's tasks, but for "Close Browser", which starts task; the
// others must not start.
WindowTasks closing_with(WorkBody task) {
  const WorkBody must_not_run{"second", [](const TaskContext&) { throw std::runtime_error("must not run"); }};
  return {must_not_run, must_not_run, must_not_run, std::move(task)};
}

// A task held open by the test, so that the busy state can be looked at.
class HeldTask {
 public:
  WorkBody body(bool fail) {
    return {"held_task", [fail, released = released_.get_future().share()](const TaskContext&) {
              released.wait();
              if (fail) throw std::invalid_argument("held task failed");
            }};
  }
  void release() { released_.set_value(); }

 private:
  std::promise<void> released_;
};

struct Ending {
  const char* name;
  bool fail;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

std::string ending_name(const ::testing::TestParamInfo<Ending>& info) { return info.param.name; }

class BusyState : public ::testing::TestWithParam<Ending> {};

TEST_P(BusyState, ActionButtonsAreOffWhileATaskRunsAndOnAfterIt) {
  const bool fail = GetParam().fail;
  HeldTask held;
  WindowUnderTest window(closing_with(held.body(fail)));
  window.button("Close Browser")->click();
  QCoreApplication::processEvents();

  const std::vector<QPushButton*> actions = window.action_buttons();
  EXPECT_TRUE(window.busy());
  for (QPushButton* button : actions) EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
  for (QWidget* widget : window.window->findChildren<QWidget*>()) {
    if (std::find(actions.begin(), actions.end(), widget) == actions.end()) {
      EXPECT_TRUE(widget->isEnabled()) << widget->metaObject()->className();
    }
  }
  // Still usable: typing into an entry and ticking the check box.
  QTest::keyClicks(window.window->findChildren<QLineEdit*>().at(2), "03-04-2024");
  EXPECT_EQ(window.inputs().start_date_var.get(), "03-04-2024");
  window.window->findChild<QCheckBox*>()->click();
  EXPECT_TRUE(window.inputs().headless_var.get());

  // A second start while busy is dropped without a word.
  for (QPushButton* button : actions) button->click();
  QTest::keyClick(window.window, Qt::Key_1, Qt::AltModifier);
  QTest::keyClick(window.window, Qt::Key_C, Qt::AltModifier);

  held.release();
  ASSERT_TRUE(window.wait_idle());
  for (QPushButton* button : actions) EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
  if (fail) {
    EXPECT_EQ(window.dialogs, (std::vector<ShownDialog>{{DialogKind::Error, "Error", "held task failed"}}));
    EXPECT_EQ(window.log_text().rfind("ERROR: held task failed\n\n", 0), 0u) << window.log_text();
  } else {
    EXPECT_TRUE(window.dialogs.empty());
    EXPECT_EQ(window.log_text(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, BusyState, ::testing::Values(Ending{"Succeeds", false}, Ending{"Fails", true}),
                         ending_name);

// Closing the window while a task runs asks the task to stop, and the window
// is gone only once the task has ended. What the task posts after the close,
// its error report included, goes nowhere.
TEST(ClosingTheWindow, DuringATaskStopsTheTaskWaitsForItAndDropsItsPosts) {
  std::promise<void> started;
  // Written by the task; read once the window's end has joined its thread.
  bool stopped = false;
  WindowUnderTest window(closing_with({"held_task", [&started, &stopped](const TaskContext& task) {
                                         started.set_value();
                                         std::mutex mutex;
                                         std::condition_variable_any never_notified;
                                         std::unique_lock lock(mutex);
                                         never_notified.wait(lock, task.stop, [] { return false; });
                                         stopped = task.stop.stop_requested();
                                         task.ui.log("after the close");
                                         throw std::runtime_error("error after the close");
                                       }}));
  window.button("Close Browser")->click();
  started.get_future().wait();
  const std::weak_ptr<PortalUnits> automation = window.portal_handle();
  window.window->close();
  ASSERT_TRUE(QTest::qWaitFor([&window] { return window.window.isNull(); }, 60000));
  EXPECT_TRUE(stopped);
  // The task has ended and let go of its share of the automation.
  EXPECT_TRUE(automation.expired());
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.dialogs.empty());
}

TEST(ClosingTheWindow, WhenIdleClosesTheBrowserAndDestroysTheWindow) {
  WindowUnderTest window;
  const std::weak_ptr<PortalUnits> automation = window.portal_handle();
  window.window->close();
  ASSERT_TRUE(QTest::qWaitFor([&window] { return window.window.isNull(); }, 60000));
  // Without a task, the window held the automation alone.
  EXPECT_TRUE(automation.expired());
  EXPECT_TRUE(window.dialogs.empty());
}

// The window's error handler writes what the driver service said of a
// failure, its stack trace and data, after "ERROR: {message}" and before the
// task's trace, for each WebDriver error in the chain; the dialog shows the
// message alone. The errors come from the client's mapping of a driver reply.
struct DriverReplyCase {
  const char* name;
  nlohmann::json value;
  bool nested;
  std::string message;
  std::string detail;
};

void PrintTo(const DriverReplyCase& c, std::ostream* out) { *out << c.name; }

class DriverDetailInTheLog : public ::testing::TestWithParam<DriverReplyCase> {};

TEST_P(DriverDetailInTheLog, FollowsTheMessageAndPrecedesTheTrace) {
  const DriverReplyCase& c = GetParam();
  WindowUnderTest window(closing_with({"driver_task", [&c](const TaskContext&) {
                                         if (!c.nested) webdriver::throw_error_reply(404, {{"value", c.value}});
                                         try {
                                           webdriver::throw_error_reply(404, {{"value", c.value}});
                                         } catch (const webdriver::WebDriverError&) {
                                           std::throw_with_nested(PortalError("The portal page could not be read."));
                                         }
                                       }}));
  window.button("Close Browser")->click();
  ASSERT_TRUE(window.wait_idle());
  EXPECT_EQ(window.dialogs, (std::vector<ShownDialog>{{DialogKind::Error, "Error", c.message}}));
  const std::string log = window.log_text();
  const std::string head =
      "ERROR: " + c.message + "\n\n" + c.detail + "Traceback (task thread):\n  runner\n  driver_task";
  EXPECT_EQ(log.substr(0, head.size()), head) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, DriverDetailInTheLog,
    ::testing::Values(DriverReplyCase{"TraceAndData",
                                      {{"error", "no such element"},
                                       {"message", "no such element: Unable to locate element"},
                                       {"stacktrace", "#0 0x55d5c4a0 <unknown>\n#1 0x55d5c4b1 <unknown>"},
                                       {"data", {{"selector", "#absent"}}}},
                                      false,
                                      "no such element: Unable to locate element",
                                      "Driver's stack trace:\n#0 0x55d5c4a0 <unknown>\n#1 0x55d5c4b1 <unknown>\n"
                                      "Driver's data: {\"selector\":\"#absent\"}\n\n"},
                      DriverReplyCase{
                          "NoDetail",
                          {{"error", "no such window"}, {"message", "no such window: target window already closed"}},
                          false,
                          "no such window: target window already closed",
                          ""},
                      DriverReplyCase{"TraceOfTheWrongType",
                                      {{"error", "no such window"}, {"message", "no such window"}, {"stacktrace", 12}},
                                      false,
                                      "no such window",
                                      ""},
                      DriverReplyCase{"NestedInAPortalError",
                                      {{"error", "stale element reference"},
                                       {"message", "stale element reference: element is not attached"},
                                       {"stacktrace", "#0 0x1"}},
                                      true,
                                      "The portal page could not be read.",
                                      "Driver's stack trace:\n#0 0x1\n\n"}),
    [](const ::testing::TestParamInfo<DriverReplyCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace punchtally::app_test
