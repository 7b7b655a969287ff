// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/export_road.h"

#include <optional>
#include <utility>

#include "error/value_error.h"
#include "export/unreadable_row_error.h"
#include "hours/report_date.h"
#include "hours/row_shifts.h"
#include "narration/task_plans.h"
#include "report/finding_text.h"
#include "report/range_check.h"

namespace punchtally {
namespace {

void say(const LogSink& sink, const std::string& text) {
  if (sink) sink(text);
}

void add_note(ExportResult& result, const ExportRequest& request, std::string note) {
  say(request.note, note);
  result.notes.push_back(std::move(note));
}

// "Cannot read line 4 of report week10.txt: " and the line as it stands,
// then why it cannot be read.
std::string unreadable_line_text(const ReportSource& source, std::size_t line_number, const std::string& reason) {
  std::string message = "Cannot read line " + std::to_string(line_number) + " of " + source.name;
  if (source.line_text) {
    if (const std::optional<std::string> line = source.line_text(line_number)) message += ": " + sample_line(*line);
  }
  return message + "\n" + reason;
}

// The count fails on the first row whose day or clock texts it cannot read,
// without knowing where the row came from. This names that row's line; none
// when every row reads.
std::optional<UnreadableRowError> unreadable_row(const ExportResult& result, const RowShifts& row_shifts,
                                                 const ReportSource& source) {
  const auto unreadable = row_shifts.first_unreadable();
  if (!unreadable) return std::nullopt;
  const std::size_t line_number = result.line_numbers[unreadable->first];
  return UnreadableRowError(unreadable_line_text(source, line_number, unreadable->second), line_number);
}

}  // namespace

ExportResult export_report(const ReportSource& source, const ExportRequest& request) {
  PunchReportReader::Result parsed = parse_punch_report_lines(source, request.narrate, request.fallback_dates);
  if (request.steps) request.steps(listed(TaskStep::CheckingReport, EXPORT_STEPS));

  ExportResult result{std::move(parsed.rows), std::move(parsed.line_numbers), std::move(parsed.findings)};
  // Each row's shift is read once, for the range check and the count.
  const RowShifts row_shifts(result.rows);
  result.findings.outside_range =
      lines_outside_range(row_shifts, result.line_numbers, request.start_date, request.end_date);
  result.warnings = finding_texts(result.findings);
  for (const std::string& warning : result.warnings) say(request.warning, warning);
  if (request.findings_gate) request.findings_gate(result.warnings);

  const bool long_range = range_exceeds_a_week(request.start_date, request.end_date);
  if (long_range) add_note(result, request, long_range_note());
  // One count makes the figures and their audit.
  try {
    result.audit = audit_employee_hours(result.rows, row_shifts, checked_report_day(request.start_date, "Start date"),
                                        request.detail);
  } catch (const ValueError&) {
    if (std::optional<UnreadableRowError> named = unreadable_row(result, row_shifts, source)) throw *std::move(named);
    throw;
  }
  result.table = make_summary_table(summary_of(result.audit));
  // Within one week the two rules agree but for punches outside the range,
  // which the warnings already name.
  if (long_range) {
    for (std::string& note : per_week_notes(result.audit)) add_note(result, request, std::move(note));
  }
  return result;
}

}  // namespace punchtally
