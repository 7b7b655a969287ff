// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress beside the action buttons, through real tasks against the
// stand-in portal: each step as the window shows it, in order, and nothing
// shown once the task has ended, whether it succeeded or failed; and every
// step a task announces, shown or not, in the order of its task's plan.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/task_progress.h"
#include "process/process_tree.h"
#include "support/stand_in_portal_addresses.h"
#include "window_under_test.h"

#include "narration/task_plans.h"
#include "support/plan_order.h"

using punchtally::test_support::plan_departure;
using punchtally::test_support::TaskEnd;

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

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShownStep. Only unusual states are spelled out: busy("5 of 5: signing in") prints as {5 of 5:
// signing in, busy}.
void PrintTo(const ShownStep& step, std::ostream* out) {
  *out << "{" << step.text << (step.busy ? ", busy" : "") << (step.visible ? "" : ", hidden") << "}";
}

class StepRecorder {
 public:
  explicit StepRecorder(WindowUnderTest& window) : progress_(window.window->findChild<TaskProgress*>()) {
    QObject::connect(progress_, &TaskProgress::step_begun, [this](TaskStep step) { begun.push_back(step); });
    QObject::connect(progress_, &TaskProgress::step_shown, [this](const QString& text) {
      const QProgressBar* bar = progress_->findChild<QProgressBar*>();
      shown.push_back({text.toStdString(), bar->minimum() == 0 && bar->maximum() == 0, progress_->isVisible()});
    });
  }
  const TaskProgress* progress() const { return progress_; }
  std::vector<ShownStep> take() { return std::exchange(shown, {}); }
  // Where the steps begun since the last call leave the plan: empty when
  // they follow it.
  std::string departure(std::span<const PlannedStep> plan, TaskEnd end) {
    return plan_departure(plan, std::exchange(begun, {}), end).value_or("");
  }

  std::vector<ShownStep> shown;
  std::vector<TaskStep> begun;

 private:
  // Found among the window's children and owned there, not here.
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
                              busy("1 of 7: opening the browser"),
                              counted("2 of 7: opening the portal"),
                              counted("3 of 7: entering the user name"),
                              counted("4 of 7: entering the password"),
                              busy("5 of 7: signing in"),
                          }));
  EXPECT_EQ(steps.departure(SIGN_IN_STEPS, TaskEnd::Finished), "");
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
  EXPECT_EQ(steps.departure(EXPORT_STEPS, TaskEnd::Finished), "");
  EXPECT_FALSE(steps.progress()->isVisible());

  // The browser is gone: the first step of the next export fails.
  process::stop_process_tree(window.portal()->browser.driver_service_pid().value(), std::chrono::seconds(3));
  window.button("3) Run Export")->click();
  ASSERT_TRUE(window.wait_idle());
  ASSERT_EQ(window.dialogs.size(), 3u) << window.log_text();
  EXPECT_EQ(window.dialogs[2].title, "Error");
  EXPECT_EQ(steps.take(), (std::vector<ShownStep>{counted("1 of 8: opening the report tab")}));
  EXPECT_EQ(steps.departure(EXPORT_STEPS, TaskEnd::Failed), "");
  EXPECT_FALSE(steps.progress()->isVisible());
  for (QPushButton* button : window.action_buttons()) EXPECT_TRUE(button->isEnabled());

  window.button("Close Browser")->click();
  ASSERT_TRUE(window.wait_idle());
  EXPECT_EQ(steps.take(), (std::vector<ShownStep>{busy("1 of 1: closing the browser")}));
  EXPECT_EQ(steps.departure(CLOSE_BROWSER_STEPS, TaskEnd::Finished), "");
  EXPECT_FALSE(steps.progress()->isVisible());
  EXPECT_EQ(window.window->size(), size_before);
}

// The tasks whose steps the case above does not reach: opening the report
// tab, and an export whose first submit path does not submit, so that the
// next path begins the submission's round again.
TEST(TaskProgress, EveryTaskAnnouncesItsStepsInItsPlansOrder) {
  test_support::StandInPortal portal;
  WindowUnderTest window(test_support::stand_in_portal_addresses(portal, {.submit = "enter-only"}));
  StepRecorder steps(window);
  ASSERT_TRUE(window.sign_in_to_demo_portal());
  EXPECT_EQ(steps.departure(SIGN_IN_STEPS, TaskEnd::Finished), "");

  window.button("2) Open Punch Report")->click();
  ASSERT_TRUE(window.wait_idle());
  ASSERT_EQ(window.dialogs.size(), 2u) << window.log_text();
  EXPECT_EQ(window.dialogs[1].title, "Ready");
  EXPECT_EQ(steps.departure(OPEN_REPORT_STEPS, TaskEnd::Finished), "");

  QTemporaryDir folder;
  ASSERT_TRUE(window.export_sample_week(folder.filePath("summary.docx").toStdString()));
  ASSERT_EQ(window.dialogs.size(), 3u) << window.log_text();
  EXPECT_EQ(window.dialogs[2].title, "Success") << window.log_text();
  EXPECT_EQ(std::count(steps.begun.begin(), steps.begun.end(), TaskStep::Submitting), 2) << window.log_text();
  EXPECT_EQ(steps.departure(EXPORT_STEPS, TaskEnd::Finished), "");
  const std::vector<ShownStep> shown = steps.take();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), counted("8 of 8: writing the document"));

  window.button("Close Browser")->click();
  ASSERT_TRUE(window.wait_idle());
  EXPECT_EQ(steps.departure(CLOSE_BROWSER_STEPS, TaskEnd::Finished), "");
}

}  // namespace
}  // namespace punchtally::app_test
