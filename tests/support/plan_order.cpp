// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/plan_order.h"

#include <algorithm>
#include <cstddef>

namespace punchtally::test_support {
namespace {

// Walks a task's announced steps along its plan and words the first misfit as a sentence. The walk
// keeps one place in the plan, empty until a step has matched. For each step it first tries a
// return to the start of the current round, then a search forward. Once all steps fit, a finished
// task is also checked for required steps after the last place.
std::string quoted(TaskStep step) { return "\"" + std::string(step_name(step)) + "\""; }

// The place of the round's first step, for a place inside a round.
std::optional<std::size_t> round_start(std::span<const PlannedStep> plan, std::size_t at) {
  // The caller must pass a valid place. Rounds that stand side by side in the plan count as one.
  if (plan[at].recurrence != Recurrence::InRound) return std::nullopt;
  while (at > 0 && plan[at - 1].recurrence == Recurrence::InRound) --at;
  return at;
}

// The place of `step` after place `from`, passing only skippable steps.
std::optional<std::size_t> next_place(std::span<const PlannedStep> plan, std::size_t from, TaskStep step) {
  for (std::size_t place = from; place < plan.size(); ++place) {
    // The match is tested before the presence, so a step that may not be skipped can be reached
    // but not passed.
    if (plan[place].step == step) return place;
    if (plan[place].presence != Presence::Skippable) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> plan_departure(std::span<const PlannedStep> plan, std::span<const TaskStep> steps,
                                          TaskEnd end) {
  std::optional<std::size_t> at;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const TaskStep step = steps[i];
    if (at) {
      // A round's first step begins it again, so the round's later required steps are due once
      // more. A round of one step may repeat itself this way.
      if (const auto start = round_start(plan, *at); start && plan[*start].step == step) {
        at = start;
        continue;
      }
    }
    const std::optional<std::size_t> place = next_place(plan, at ? *at + 1 : 0, step);
    if (!place) {
      const bool listed_in_plan =
          std::any_of(plan.begin(), plan.end(), [step](const PlannedStep& planned) { return planned.step == step; });
      std::string text = "step " + std::to_string(i + 1) + ", " + quoted(step) +
                         (listed_in_plan ? ", comes out of the plan's order" : ", is not in the plan");
      text += at ? " after " + quoted(plan[*at].step) : std::string(" as the first step");
      return text;
    }
    at = place;
  }
  if (end == TaskEnd::Finished) {
    // Only the rest of the plan needs a look, because next_place never passes a required step on
    // the way.
    for (std::size_t place = at ? *at + 1 : 0; place < plan.size(); ++place) {
      if (plan[place].presence == Presence::Required) {
        return "the task finished without the required step " + quoted(plan[place].step);
      }
    }
  }
  return std::nullopt;
}

}  // namespace punchtally::test_support
