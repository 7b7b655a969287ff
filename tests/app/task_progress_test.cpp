// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress beside the action buttons, through real tasks against the
// stand-in portal: each step as the window shows it, in order, and nothing
// shown once the task has ended, whether it succeeded or failed.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <vector>

#include "app/task_progress.h"
#include "process/process_tree.h"
#include "support/stand_in_portal_addresses.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

// What the window showed at one step: its text, whether the bar was busy
// (no measure) and whether the progress stood on screen.
struct ShownStep {
  std::string text;
  bool busy;
  bool visible;
  friend bool operator==(const ShownStep&, const ShownStep&) = default;
};

void PrintTo(const ShownStep& step, std::ostream* out) {
  *out << "{" << step.text << (step.busy ? ", busy" : "") << (step.visible ? "" : ", hidden") << "}";
}

class StepRecorder {
 public:
  explicit StepRecorder(WindowUnderTest& window) : progress_(window.window->findChild<TaskProgress*>()) {
    QObject::connect(progress_, &TaskProgress::step_shown, [this](const QString& text) {
      const QProgressBar* bar = progress_->findChild<QProgressBar*>();
      shown.push_back({text.toStdString(), bar->minimum() == 0 && bar->maximum() == 0, progress_->isVisible()});
    });
  }
  const TaskProgress* progress() const { return progress_; }
  std::vector<ShownStep> take() { return std::exchange(shown, {}); }

  std::vector<ShownStep> shown;

 private:
  TaskProgress* progress_;
};

ShownStep counted(std::string text) { return {std::move(text), false, true}; }
ShownStep busy(std::string text) { return {std::move(text), true, true}; }

TEST(TaskProgress, ShowsEachStepOfSignInAndExportInOrderAndHidesAfterSuccessAndFailure) {
  test_support::StandInPortal portal;
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal));
  StepRecorder steps(window);
  ASSERT_NE(steps.progress(), nullptr);
  EXPECT_FALSE(steps.progress()->isVisible());
  const QSize size_before = window.window->size();

  ASSERT_TRUE(window.sign_in_to_demo_portal());
  ASSERT_EQ(window.dialogs.size(), 1u) << window.log_text();
  EXPECT_EQ(steps.take(), (std::vector<ShownStep>{
                              busy("1 of 6: opening the browser"),
                              counted("2 of 6: opening the portal"),
                              counted("3 of 6: entering the user name"),
                              counted("4 of 6: entering the password"),
                              busy("5 of 6: signing in"),
                          }));
  EXPECT_FALSE(steps.progress()->isVisible());

  QTemporaryDir folder;
  ASSERT_TRUE(window.export_sample_week(folder.filePath("summary.docx").toStdString()));
  ASSERT_EQ(window.dialogs.size(), 2u) << window.log_text();
  EXPECT_EQ(window.dialogs[1].title, "Success");
  EXPECT_EQ(steps.take(), (std::vector<ShownStep>{
                              counted("1 of 8: opening the report tab"),
                              counted("2 of 8: finding the date fields"),
                              counted("3 of 8: filling in the dates"),
                              counted("4 of 8: submitting"),
                              busy("5 of 8: waiting for the report"),
                              counted("6 of 8: reading the report"),
                              counted("7 of 8: checking the report"),
                              counted("8 of 8: writing the document"),
                          }))
      << window.log_text();
  EXPECT_FALSE(steps.progress()->isVisible());

  // The browser is gone: the first step of the next export fails.
  process::stop_process_tree(window.app.automation()->browser().driver_service_pid().value(), std::chrono::seconds(3));
  window.button("3) Run Export")->click();
  ASSERT_TRUE(window.wait_idle());
  ASSERT_EQ(window.dialogs.size(), 3u) << window.log_text();
  EXPECT_EQ(window.dialogs[2].title, "Error");
  EXPECT_EQ(steps.take(), (std::vector<ShownStep>{counted("1 of 8: opening the report tab")}));
  EXPECT_FALSE(steps.progress()->isVisible());
  for (QPushButton* button : window.action_buttons()) EXPECT_TRUE(button->isEnabled());

  window.button("Close Browser")->click();
  ASSERT_TRUE(window.wait_idle());
  EXPECT_EQ(steps.take(), (std::vector<ShownStep>{busy("1 of 1: closing the browser")}));
  EXPECT_FALSE(steps.progress()->isVisible());
  EXPECT_EQ(window.window->size(), size_before);
}

}  // namespace
}  // namespace punchtally::app_test
