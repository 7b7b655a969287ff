// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "report/report_findings.h"

namespace punchtally {

// What was read of a result page, not yet parsed: its report lines, each
// with its line number in the page text (the pages of a paged report as one
// text), and the pages that could not be reached.
struct ReportReading {
  std::vector<std::string> lines;
  std::vector<std::size_t> line_numbers;
  std::optional<PagesNotRead> pages_not_read;
};

}  // namespace punchtally
