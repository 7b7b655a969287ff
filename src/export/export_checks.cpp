// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/export_checks.h"

#include "error/value_error.h"
#include "hours/report_date.h"

namespace punchtally {

void check_export_inputs(const ExportInputs& inputs, EndBeforeStart end_before_start) {
  if (!inputs.has_output) throw ValueError("Output path is required.");
  // Read only to test them: the dates go on as the text the user typed.
  validate_report_date(inputs.start_date, "Start date");
  validate_report_date(inputs.end_date, "End date");
  if (end_before_start == EndBeforeStart::Refused && range_runs_backwards(inputs.start_date, inputs.end_date)) {
    throw ValueError("End date " + inputs.end_date + " is before start date " + inputs.start_date);
  }
}

}  // namespace punchtally
