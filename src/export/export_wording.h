// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "report/report_findings.h"

namespace punchtally {

// "Done. Exported 12 row(s) to:" and each place written on a line of its own.
std::string export_done_text(std::size_t row_count, const std::vector<std::string>& written);

// The summary of the findings that follows the done message when the
// report's reconciliation found anything: what kinds of finding there are,
// the first few finding texts, and where the rest are told. Empty for a clean
// report, whose export says nothing more.
std::string check_the_report_text(const ReportFindings& findings, const std::vector<std::string>& texts);

}  // namespace punchtally
