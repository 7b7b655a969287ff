// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hours/punch_row.h"
#include "narration/log_sink.h"
#include "report/report_error.h"
#include "report/report_findings.h"
#include "report/report_reconciliation.h"
#include "report/report_source.h"

namespace punchtally {

// Candidates for the report day, in order of preference; called at most once,
// only when the report carries no usable date of its own.
using FallbackDateSource = std::function<std::vector<std::string>()>;

// No report line is a punch line: the page is not the result page, or the
// text is no report at all.
class NoPunchLinesError : public ReportError {
 public:
  using ReportError::ReportError;
};

namespace detail {

// The rows of one way of reading a report's lines, and its reconciliation.
struct ReportWalk {
  static constexpr std::size_t NO_ROW = static_cast<std::size_t>(-1);
  std::vector<PunchRow> rows;
  std::vector<std::size_t> line_numbers;
  std::size_t current = NO_ROW;  // a position, not a pointer: appending may move the rows
  ReportTally tally;
};

}  // namespace detail

// Reads report lines one at a time, in page order, so that a report of any
// length can be parsed while only its rows are held. Each line is matched
// against the punch-line grammar at most once. The same walk reconciles the
// reading: it names the lines that look like punches but made no row, and
// the employee totals that the rows read do not add up to.
class PunchReportReader {
 public:
  // A reader of the report that messages name as source_name ("report
  // week10.txt", "the page after submit").
  explicit PunchReportReader(std::string source_name = "the report");

  // Room for this many rows, so that a large report's rows are not copied as
  // their list grows.
  void reserve(std::size_t rows);

  // Takes the next report line and its line number (the line of the page
  // text or file, counting from 1), which comes back beside the row that the
  // line makes and names the line in the findings. Raises the ValueError of
  // a header date that is no calendar date.
  void add_line(std::string_view line, std::size_t line_number);

  struct Result {
    std::vector<PunchRow> rows;             // in report order, never empty
    std::vector<std::size_t> line_numbers;  // the line number of each row's line
    ReportFindings findings;                // of the reading that made the rows
  };

  // The rows of all lines taken. Raises NoPunchLinesError or ReportError
  // with the report's diagnostic messages, the ValueError of an impossible
  // fallback date, or whatever fallback_date_values raises. The rows move
  // out, so only a reader that is done with may finish: the reader is left
  // as a new one for the same source, and a report added after it is read
  // on its own.
  Result finish(const LogSink& log, const FallbackDateSource& fallback_date_values) &&;

 private:
  Result result(const LogSink& log, const FallbackDateSource& fallback_date_values) &&;

  std::string source_name_;
  std::string report_day_;  // empty until a header date is found
  bool punch_line_seen_ = false;
  bool with_day_seen_ = false;
  // The rows as they are when punch lines without a day field make rows: the
  // report's reading when a header date turns up or the fallback supplies the
  // day. Until then such rows wait with an empty day.
  detail::ReportWalk main_;
  // The rows as they are when such lines are ignored, the reading of a report
  // without a header date that has punch lines with a day field. Kept only
  // while no header date is known and the two readings differ.
  std::optional<detail::ReportWalk> ignoring_;
  std::vector<std::string> sample_;
};

// Whether the line is one of the report's headings: the report header
// ("Employee Punch Report for ...") or the column headings. A report in
// pages repeats them on every page.
bool is_report_heading(std::string_view line);

// What part of the report proper a line is: the report header, the column
// headings, an "Employee Total" line or a punch line (with or without a day
// field). A page's other lines, such as a banner, a clock or a session
// countdown, are None. The one test of report text, for the parser and for
// the pages that the portal shows.
enum class ReportLineKind : unsigned char { None, Header, ColumnHeadings, EmployeeTotal, PunchLine };
ReportLineKind report_line_kind(std::string_view line);

// Whether the line is part of the report proper: of a kind other than None.
bool is_report_line(std::string_view line);

// Whether any of the lines is part of the report proper.
bool shows_report_lines(const std::vector<std::string>& lines);

// The export's first step: reads the source's lines with a PunchReportReader
// and gives its rows, never empty, their line numbers and the findings of the
// reading, the source's pages not read among them. Raises what finish raises.
PunchReportReader::Result parse_punch_report_lines(const ReportSource& source, const LogSink& log,
                                                   const FallbackDateSource& fallback_date_values);

// The line as a diagnostic message shows it: long lines are cut to a readable
// length, on a character boundary, and end with an ellipsis.
std::string sample_line(std::string_view line);

}  // namespace punchtally
