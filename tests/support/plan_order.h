// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>

#include "narration/task_plans.h"

namespace punchtally::test_support {

// How the task whose steps are checked ended: a failed task announces no step
// after the one that failed, so its steps may stop anywhere.
enum class TaskEnd : unsigned char { Finished, Failed };

// Where the steps a task announced leave its plan: nothing when each step is
// listed and comes in the plan's order, skipping only skippable steps and
// beginning a round again only at its first step; otherwise a sentence that
// names the first step that does not fit.
std::optional<std::string> plan_departure(std::span<const PlannedStep> plan, std::span<const TaskStep> steps,
                                          TaskEnd end);

}  // namespace punchtally::test_support
