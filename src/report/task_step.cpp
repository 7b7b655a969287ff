/*
 * Turns a step into the two things a progress display needs, its wording and whether its progress
 * can be measured. Both functions are plain switches without shared state, so they can be called
 * in any order. The wording consists of string literals, so the returned views stay valid for the
 * whole run.
 */
#include "report/task_step.h"

namespace punchtally {

std::string_view step_name(TaskStep step) {
  switch (step) {
    case TaskStep::opening_browser:
      return "opening the browser";
    case TaskStep::opening_portal:
      return "opening the portal";
    case TaskStep::entering_user_name:
      return "entering the user name";
    case TaskStep::entering_password:
      return "entering the password";
    case TaskStep::signing_in:
      return "signing in";
    case TaskStep::opening_report_tab:
      return "opening the report tab";
    case TaskStep::finding_date_fields:
      return "finding the date fields";
    case TaskStep::filling_dates:
      return "filling in the dates";
    case TaskStep::submitting:
      return "submitting";
    case TaskStep::waiting_for_report:
      return "waiting for the report";
    case TaskStep::reading_report:
      return "reading the report";
    case TaskStep::checking_report:
      return "checking the report";
    case TaskStep::writing_document:
      return "writing the document";
    case TaskStep::closing_browser:
      return "closing the browser";
  }
  // Answers for a value that matches no case, so callers get text even then.
  return "working";
}

StepMeasure step_measure(TaskStep step) {
  switch (step) {
    case TaskStep::opening_browser:
    case TaskStep::signing_in:
    case TaskStep::waiting_for_report:
    case TaskStep::closing_browser:
      return StepMeasure::open_ended;
    // A step not listed above falls here, so a new one that waits must be added to the list.
    default:
      return StepMeasure::counted;
  }
}

}  // namespace punchtally
