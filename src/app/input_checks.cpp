// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/input_text.h"
#include "app/payroll_app.h"
#include "error/value_error.h"
#include "hours/report_date.h"

namespace punchtally {

void PayrollApp::validate_credentials() const {
  if (trimmed(inputs_->username_var).empty()) throw ValueError("Username is required.");
  if (trimmed(inputs_->password_var).empty()) throw ValueError("Password is required.");
}

void PayrollApp::validate_dates_and_output() const {
  if (trimmed(inputs_->output_var).empty()) throw ValueError("Output path is required.");
  // Read only to test them: the dates go on as the text the user typed.
  validate_report_date(trimmed(inputs_->start_date_var), "Start date");
  validate_report_date(trimmed(inputs_->end_date_var), "End date");
}

}  // namespace punchtally
