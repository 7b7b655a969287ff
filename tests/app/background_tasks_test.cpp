#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <future>
#include <stdexcept>

#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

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
  WindowUnderTest window;
  HeldTask held;
  window.app.run_background(held.body(fail));
  QCoreApplication::processEvents();

  const std::vector<QPushButton*> actions = window.action_buttons();
  EXPECT_TRUE(window.app.busy());
  for (QPushButton* button : actions) EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
  for (QWidget* widget : window.window->findChildren<QWidget*>()) {
    if (std::find(actions.begin(), actions.end(), widget) == actions.end()) {
      EXPECT_TRUE(widget->isEnabled()) << widget->metaObject()->className();
    }
  }
  // Still usable: typing into an entry and ticking the check box.
  QTest::keyClicks(window.window->findChildren<QLineEdit*>().at(2), "03-04-2024");
  EXPECT_EQ(window.app.inputs().start_date_var.get(), "03-04-2024");
  window.window->findChild<QCheckBox*>()->click();
  EXPECT_TRUE(window.app.inputs().headless_var.get());

  // A second start while busy is dropped without a word.
  window.button("Close Browser")->click();
  window.app.run_background({"second", [](const TaskContext&) { throw std::runtime_error("must not run"); }});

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

// Closing the window while a task runs destroys it at once. The task goes on
// with what it owns, the automation and the inputs as they were, and what it
// posts later, its error report included, goes nowhere.
TEST(ClosingTheWindow, DuringATaskLeavesTheTaskItsOwnContextAndDropsItsPosts) {
  // Made before the window, so that they outlive the task it waits for.
  std::promise<void> released;
  std::promise<std::string> seen;
  WindowUnderTest window;
  window.app.inputs().username_var.set("kept.for.the.task");
  window.app.run_background({"held_task", [released = released.get_future().share(), &seen](const TaskContext& task) {
                               released.wait();
                               task.ui.log("after the window");
                               seen.set_value(task.inputs->username_var.get() +
                                              (task.automation->has_browser() ? " with" : " without") + " a browser");
                               throw std::runtime_error("error after the window");
                             }});
  window.window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.window.isNull());

  released.set_value();
  std::future<std::string> result = seen.get_future();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
  EXPECT_EQ(result.get(), "kept.for.the.task without a browser");
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.dialogs.empty());
}

TEST(ClosingTheWindow, WhenIdleClosesTheBrowserAndDestroysTheWindow) {
  WindowUnderTest window;
  const std::weak_ptr<RosnetAutomation> automation = window.app.automation();
  EXPECT_TRUE(window.window->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.window.isNull());
  // Without a task, the window held the automation alone.
  EXPECT_TRUE(automation.expired());
  EXPECT_TRUE(window.dialogs.empty());
}

}  // namespace
}  // namespace punchtally::app_test
