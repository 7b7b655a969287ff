// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "error/error.h"

namespace punchtally {

// A report's text cannot be read as an Employee Punch Report: no report date,
// no punch rows, or a field that is not of its form. The message quotes what
// was found so that a user can compare it with the report.
class ReportError : public Error {
 public:
  using Error::Error;
};

}  // namespace punchtally
