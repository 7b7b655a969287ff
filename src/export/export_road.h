// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "document/summary_table.h"
#include "hours/punch_row.h"
#include "hours/shift_audit.h"
#include "narration/log_sink.h"
#include "narration/task_step.h"
#include "report/report_findings.h"
#include "report/report_parser.h"
#include "report/report_source.h"

namespace punchtally {

// What an export is run for, and who hears it as it goes. The sinks that are
// empty hear nothing.
struct ExportRequest {
  // The range the report was run for, checked MM-DD-YYYY dates.
  std::string start_date{};
  std::string end_date{};
  // The parser's narration.
  LogSink narrate{};
  // Candidates for the report day, asked only when the report has no date.
  FallbackDateSource fallback_dates{};
  AuditDetail detail = AuditDetail::Shifts;
  // Hears CheckingReport once the rows are read.
  StepSink steps{};
  // Each warning text and each note as it is found, so that they are said
  // even when a later step fails.
  LogSink warning{};
  LogSink note{};
  // Called with the warning texts before the hours are counted; what it
  // raises ends the export there.
  std::function<void(const std::vector<std::string>& warnings)> findings_gate{};
};

// Everything an export gives, from one reading and one count: the figures
// and the audit always agree.
struct ExportResult {
  std::vector<PunchRow> rows{};             // report order, never empty
  std::vector<std::size_t> line_numbers{};  // the report line of each row
  ReportFindings findings{};                // the reconciliation, the pages not read, the dates outside the range
  std::vector<std::string> warnings{};      // the findings as texts, each naming its line
  // The long-range note and the per-week notes of a range of more than seven
  // days: information beside the figures, which stay whole-range.
  std::vector<std::string> notes{};
  HoursAudit audit{};
  SummaryTable table{};
};

// The export road: reads the report's lines into rows, checks them against
// the report's own totals and the range, counts the hours and makes the
// summary table. Raises what the parser raises (NoPunchLinesError among
// them), what the gate raises, UnreadableRowError naming the source's line of
// the first row whose day or clock cannot be read, and the count's other
// ValueErrors.
ExportResult export_report(const ReportSource& source, const ExportRequest& request);

}  // namespace punchtally
