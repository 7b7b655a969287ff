// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/input_text.h"
#include "app/payroll_app.h"
#include "error/value_error.h"
#include "export/export_checks.h"

namespace punchtally {

void PayrollApp::validate_credentials() const {
  if (trimmed(inputs_->username_var).empty()) throw ValueError("Username is required.");
  if (trimmed(inputs_->password_var).empty()) throw ValueError("Password is required.");
}

// An end date before the start passes: the window asks the portal for
// whatever range is typed.
void PayrollApp::validate_dates_and_output() const {
  check_export_inputs(
      {trimmed(inputs_->start_date_var), trimmed(inputs_->end_date_var), !trimmed(inputs_->output_var).empty()},
      EndBeforeStart::Allowed);
}

}  // namespace punchtally
