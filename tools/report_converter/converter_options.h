// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace punchtally {

// What the findings of the report's reconciliation do: warn, or, with
// --strict, also fail the conversion before anything is written.
enum class FindingPolicy : unsigned char { Warn, Fail };

// The command line of punchtally-report, as given; checking the values is the
// conversion's first step.
struct ConverterOptions {
  std::string report_path = "-";  // "-" reads standard input
  std::string start_date;
  std::string end_date;
  std::string output_path;
  std::string csv_path;
  std::string audit_path;
  FindingPolicy findings = FindingPolicy::Warn;
  bool quiet = false;  // no progress lines on standard error
  bool help = false;
  bool version = false;
};

// Raises UsageError for an unknown option, a missing option value or a second
// report path.
ConverterOptions parse_converter_options(const std::vector<std::string>& args);

extern const char* const CONVERTER_USAGE;

}  // namespace punchtally
