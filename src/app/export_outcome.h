// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "document/summary_table.h"
#include "hours/punch_row.h"
#include "hours/shift_audit.h"

namespace punchtally {

// One finished export as the summary window shows it: the same table that
// was written to the document, the findings of the report's check, and the
// count behind the table's figures with the rows it counted.
struct ExportOutcome {
  std::string start_date;
  std::string end_date;
  std::string output_path;
  SummaryTable table;
  std::vector<std::string> findings;  // each naming its report line
  HoursAudit audit{};
  std::vector<PunchRow> rows{};             // as read, report order
  std::vector<std::size_t> line_numbers{};  // the report line of each row
};

}  // namespace punchtally
