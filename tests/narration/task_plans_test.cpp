// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plans of the window's tasks, and the reading of their marks by which
// the tests of the tasks check the steps each one announces.
#include "narration/task_plans.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/plan_order.h"

namespace punchtally {
namespace {

using test_support::plan_departure;
using test_support::TaskEnd;

using S = TaskStep;

// Checked while compiling, so the build stops if listed gives back anything but the step it was
// handed for these two plans. It also keeps listed usable in constant expressions.
static_assert(listed(S::OpeningReportTab, OPEN_REPORT_STEPS, EXPORT_STEPS) == S::OpeningReportTab);

// The span only views a plan's steps, so the array behind it must outlive the table. The name is
// used in failure messages alone.
struct NamedPlan {
  const char* name;
  std::span<const PlannedStep> plan;
};

// The test below knows only the plans in this table. A plan left out would escape the check for
// repeated steps, and a step that only it lists would be reported as being in no plan.
const NamedPlan PLANS[] = {
    {"sign-in", SIGN_IN_STEPS},
    {"open report", OPEN_REPORT_STEPS},
    {"export", EXPORT_STEPS},
    {"close browser", CLOSE_BROWSER_STEPS},
};

// Each step has one place in a plan, and some plan gives every step a place:
// the window finds a step's number by its place.
TEST(TaskPlans, ListEachStepOnceInAPlanAndEveryStepInSomePlan) {
  // Starting j after i compares each pair once and never a step with itself: five steps make ten
  // comparisons, and a plan of a single step makes none.
  for (const NamedPlan& named : PLANS) {
    for (std::size_t i = 0; i < named.plan.size(); ++i) {
      for (std::size_t j = i + 1; j < named.plan.size(); ++j) {
        EXPECT_NE(named.plan[i].step, named.plan[j].step) << named.name << " lists " << step_name(named.plan[i].step);
      }
    }
  }
  // Goes through the numeric values between these two enumerators, so it relies on the steps being
  // numbered without gaps and on these two being the lowest and the highest. A step declared
  // outside that range would go unchecked.
  for (auto step = static_cast<unsigned char>(S::OpeningBrowser); step <= static_cast<unsigned char>(S::ClosingBrowser);
       ++step) {
    bool found = false;
    for (const NamedPlan& named : PLANS) {
      for (const PlannedStep& planned : named.plan) found = found || planned.step == static_cast<S>(step);
    }
    EXPECT_TRUE(found) << step_name(static_cast<S>(step)) << " is in no plan";
  }
}

// One announced sequence of steps and what the plan check should say about it. The name becomes
// part of the test's name, so it must be unique here and hold only letters, digits and
// underscores.
struct OrderCase {
  const char* name;
  std::span<const PlannedStep> plan;
  std::vector<S> steps;
  // Decides whether required steps that never came count as a departure: opening the browser and
  // the portal alone passes when the task failed, but is reported when it finished.
  TaskEnd end;
  // Empty when the steps follow the plan.
  std::string departure;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OrderCase. It makes a failure show the case's name instead of the struct's raw bytes.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class PlanOrder : public testing::TestWithParam<OrderCase> {};

// The check gives no value when the steps fit the plan. Turning that into empty text lets one
// comparison serve both the cases that follow the plan and those that leave it.
TEST_P(PlanOrder, IsFollowedOrLeftAtTheFirstStepThatDoesNotFit) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(plan_departure(c.plan, c.steps, c.end).value_or(""), c.departure);
}

// Five steps, without the code. A step joined to them is therefore number 6 in a message, as in
// the case that closes the browser.
const std::vector<S> SIGN_IN = {S::OpeningBrowser, S::OpeningPortal, S::EnteringUserName, S::EnteringPassword,
                                S::SigningIn};
// The three steps before the first submission, so whatever is joined first is step 4, and a step
// that follows one submission is step 5.
const std::vector<S> EXPORT_TO_SUBMIT = {S::OpeningReportTab, S::FindingDateFields, S::FillingDates};

// Takes the first list by value and extends that copy, so the shared lists above stay as they are
// for the other cases.
std::vector<S> joined(std::vector<S> first, const std::vector<S>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// Messages count steps from 1 in the order they were announced. A step the plan lacks is "not in
// the plan", while one it lists elsewhere "comes out of the plan's order". The export may submit
// again after a wait or straight after another submission, but a second wait needs a new
// submission: after three opening steps, Submitting is 4, the first wait 5 and the refused wait 6.
INSTANTIATE_TEST_SUITE_P(
    Steps, PlanOrder,
    testing::Values(
        OrderCase{"SignInWithoutCode", SIGN_IN_STEPS, SIGN_IN, TaskEnd::Finished, ""},
        OrderCase{"SignInWithCode", SIGN_IN_STEPS, joined(SIGN_IN, {S::EnteringCode}), TaskEnd::Finished, ""},
        OrderCase{"SignInWithAWrongCodeFirst", SIGN_IN_STEPS, joined(SIGN_IN, {S::EnteringCode, S::EnteringCode}),
                  TaskEnd::Finished, ""},
        OrderCase{"SignInFailedAtThePortal", SIGN_IN_STEPS, {S::OpeningBrowser, S::OpeningPortal}, TaskEnd::Failed, ""},
        OrderCase{"SignInThatStoppedEarlyButFinished",
                  SIGN_IN_STEPS,
                  {S::OpeningBrowser, S::OpeningPortal},
                  TaskEnd::Finished,
                  "the task finished without the required step \"entering the user name\""},
        OrderCase{"SignInThatClosesTheBrowser", SIGN_IN_STEPS, joined(SIGN_IN, {S::ClosingBrowser}), TaskEnd::Failed,
                  "step 6, \"closing the browser\", is not in the plan after \"signing in\""},
        OrderCase{"SignInWithAStepLeftOut",
                  SIGN_IN_STEPS,
                  {S::OpeningBrowser, S::EnteringUserName},
                  TaskEnd::Failed,
                  "step 2, \"entering the user name\", comes out of the plan's order after \"opening the browser\""},
        OrderCase{"SignInWithStepsSwapped",
                  SIGN_IN_STEPS,
                  {S::OpeningBrowser, S::OpeningPortal, S::EnteringPassword, S::EnteringUserName},
                  TaskEnd::Failed,
                  "step 3, \"entering the password\", comes out of the plan's order after \"opening the portal\""},
        OrderCase{"SignInThatRepeatsAStepOfNoRound",
                  SIGN_IN_STEPS,
                  {S::OpeningBrowser, S::OpeningBrowser},
                  TaskEnd::Failed,
                  "step 2, \"opening the browser\", comes out of the plan's order after \"opening the browser\""},
        OrderCase{"OpenReportFirstStepOfAnotherTask",
                  OPEN_REPORT_STEPS,
                  {S::FindingDateFields},
                  TaskEnd::Failed,
                  "step 1, \"finding the date fields\", is not in the plan as the first step"},
        OrderCase{"ExportByTheFirstPath", EXPORT_STEPS,
                  joined(EXPORT_TO_SUBMIT,
                         {S::Submitting, S::WaitingForReport, S::ReadingReport, S::CheckingReport, S::WritingDocument}),
                  TaskEnd::Finished, ""},
        OrderCase{
            "ExportByTheThirdPath", EXPORT_STEPS,
            joined(EXPORT_TO_SUBMIT, {S::Submitting, S::WaitingForReport, S::Submitting, S::Submitting,
                                      S::WaitingForReport, S::ReadingReport, S::CheckingReport, S::WritingDocument}),
            TaskEnd::Finished, ""},
        OrderCase{"ExportWhosePathsAllFailed", EXPORT_STEPS,
                  joined(EXPORT_TO_SUBMIT, {S::Submitting, S::Submitting, S::Submitting}), TaskEnd::Failed, ""},
        OrderCase{"ExportThatWaitsTwiceForOneSubmission", EXPORT_STEPS,
                  joined(EXPORT_TO_SUBMIT, {S::Submitting, S::WaitingForReport, S::WaitingForReport}), TaskEnd::Failed,
                  "step 6, \"waiting for the report\", comes out of the plan's order after \"waiting for the report\""},
        OrderCase{"ExportThatReadsBeforeSubmitting", EXPORT_STEPS, joined(EXPORT_TO_SUBMIT, {S::ReadingReport}),
                  TaskEnd::Failed,
                  "step 4, \"reading the report\", comes out of the plan's order after \"filling in the dates\""},
        OrderCase{"ExportThatGoesBackToItsFields", EXPORT_STEPS,
                  joined(EXPORT_TO_SUBMIT, {S::Submitting, S::FindingDateFields}), TaskEnd::Failed,
                  "step 5, \"finding the date fields\", comes out of the plan's order after \"submitting\""},
        OrderCase{"CloseBrowser", CLOSE_BROWSER_STEPS, {S::ClosingBrowser}, TaskEnd::Finished, ""},
        OrderCase{"CloseBrowserWithoutItsStep",
                  CLOSE_BROWSER_STEPS,
                  {},
                  TaskEnd::Finished,
                  "the task finished without the required step \"closing the browser\""}),
    [](const testing::TestParamInfo<OrderCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace punchtally
