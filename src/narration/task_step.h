// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace punchtally {

// The steps that the window's tasks go through, each announced as it begins.
enum class TaskStep : unsigned char {
  OpeningBrowser,
  OpeningPortal,
  EnteringUserName,
  EnteringPassword,
  SigningIn,
  // The portal asks for a verification code after the password, and the
  // person types it in the browser window.
  EnteringCode,
  // The portal asks for something else after the password (a new password,
  // terms to accept), and the person answers it in the browser window.
  AnsweringPortal,
  OpeningReportTab,
  FindingDateFields,
  FillingDates,
  Submitting,
  WaitingForReport,
  ReadingReport,
  CheckingReport,
  WritingDocument,
  ClosingBrowser,
};

// How long the sign-in waits for a person to type a verification code, or to
// answer what else the portal asks; the steps' names say so.
inline constexpr std::chrono::minutes CODE_ENTRY_WAIT{3};

// How far a step's own progress can be told: a step that waits on the
// browser or the portal has no measure until it ends.
enum class StepMeasure : unsigned char { Counted, OpenEnded };

// The step as a user reads it: "waiting for the report".
std::string_view step_name(TaskStep step);
StepMeasure step_measure(TaskStep step);

// Takes the step that begins. Travels beside the log sink, and like it the
// window's sink may be called from any thread.
using StepSink = std::function<void(TaskStep)>;

}  // namespace punchtally
