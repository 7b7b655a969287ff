#pragma once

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
