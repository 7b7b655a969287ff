// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narration/task_step.h"

namespace punchtally {

// The views point at string literals, so they stay valid for the whole run. The switch has no
// default, which lets a compiler that checks enum switches warn when a new step has no name.
std::string_view step_name(TaskStep step) {
  switch (step) {
    case TaskStep::OpeningBrowser:
      return "opening the browser";
    case TaskStep::OpeningPortal:
      return "opening the portal";
    case TaskStep::EnteringUserName:
      return "entering the user name";
    case TaskStep::EnteringPassword:
      return "entering the password";
    case TaskStep::SigningIn:
      return "signing in";
    case TaskStep::EnteringCode:
      // Ties the wording to the constant: a changed wait does not compile until this line is
      // edited. The text for AnsweringPortal below gives the same 3 minutes and has to change with
      // it.
      static_assert(CODE_ENTRY_WAIT == std::chrono::minutes(3), "the step's name gives the wait");
      return "enter the verification code in the browser window (waiting up to 3 minutes)";
    case TaskStep::AnsweringPortal:
      return "answer the portal in the browser window (waiting up to 3 minutes)";
    case TaskStep::OpeningReportTab:
      return "opening the report tab";
    case TaskStep::FindingDateFields:
      return "finding the date fields";
    case TaskStep::FillingDates:
      return "filling in the dates";
    case TaskStep::Submitting:
      return "submitting";
    case TaskStep::WaitingForReport:
      return "waiting for the report";
    case TaskStep::ReadingReport:
      return "reading the report";
    case TaskStep::CheckingReport:
      return "checking the report";
    case TaskStep::WritingDocument:
      return "writing the document";
    case TaskStep::ClosingBrowser:
      return "closing the browser";
  }
  // Reached only by a value that is no enumerator, such as one cast from a number.
  return "working";
}

StepMeasure step_measure(TaskStep step) {
  switch (step) {
    case TaskStep::OpeningBrowser:
    case TaskStep::SigningIn:
    case TaskStep::EnteringCode:
    case TaskStep::AnsweringPortal:
    case TaskStep::WaitingForReport:
    case TaskStep::ClosingBrowser:
      return StepMeasure::OpenEnded;
    // A new step lands here without a warning, so one that waits on the browser or the portal has
    // to be added to the cases above.
    default:
      return StepMeasure::Counted;
  }
}

}  // namespace punchtally
