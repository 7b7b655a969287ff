// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "narration/task_step.h"

namespace punchtally {

// Whether a task may go on past a step without announcing it.
enum class Presence : unsigned char { Required, Skippable };

// Whether a step may come again. The steps marked InRound next to each other
// form a round: after any of them, the round's first step may begin again.
enum class Recurrence : unsigned char { Once, InRound };

// One step of a task's plan, in the order the task announces its steps. A
// task that fails announces no step after the one that failed.
struct PlannedStep {
  TaskStep step;
  Presence presence = Presence::Required;
  Recurrence recurrence = Recurrence::Once;
};

// The plan of each of the window's tasks. The window shows a task's progress
// as the place of its step in the plan, and the code that announces a step
// names it through the plans of the tasks that announce it (listed below).

inline constexpr auto SIGN_IN_STEPS = std::to_array<PlannedStep>({
    {TaskStep::OpeningBrowser},
    {TaskStep::OpeningPortal},
    {TaskStep::EnteringUserName},
    {TaskStep::EnteringPassword},
    {TaskStep::SigningIn},
    // Only a portal that asks for a code, or for something else (a new
    // password, terms to accept); a wrong code shows its page again, and
    // either may lead to the other.
    {TaskStep::EnteringCode, Presence::Skippable, Recurrence::InRound},
    {TaskStep::AnsweringPortal, Presence::Skippable, Recurrence::InRound},
});

inline constexpr auto OPEN_REPORT_STEPS = std::to_array<PlannedStep>({{TaskStep::OpeningReportTab}});

inline constexpr auto EXPORT_STEPS = std::to_array<PlannedStep>({
    {TaskStep::OpeningReportTab},
    {TaskStep::FindingDateFields},
    {TaskStep::FillingDates},
    // Each submit path announces its submission; a path that fails before
    // it submits has no wait, and the next path begins the round again.
    {TaskStep::Submitting, Presence::Required, Recurrence::InRound},
    {TaskStep::WaitingForReport, Presence::Skippable, Recurrence::InRound},
    {TaskStep::ReadingReport},
    {TaskStep::CheckingReport},
    {TaskStep::WritingDocument},
});

inline constexpr auto CLOSE_BROWSER_STEPS = std::to_array<PlannedStep>({{TaskStep::ClosingBrowser}});

// The step as the code that announces it names it, with the plans of the
// tasks that announce it there: a step that one of them does not list does
// not compile.
template <std::size_t... SIZES>
consteval TaskStep listed(TaskStep step, const std::array<PlannedStep, SIZES>&... plans) {
  static_assert(sizeof...(SIZES) > 0, "name the plans of the tasks that announce the step");
  const auto lists = [step](const auto& plan) {
    return std::any_of(plan.begin(), plan.end(), [step](const PlannedStep& planned) { return planned.step == step; });
  };
  if (!(lists(plans) && ...)) {
    throw "the plan of a task that announces the step does not list it";
  }
  return step;
}

}  // namespace punchtally
