// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hours/punch_row.h"
#include "report/report_findings.h"

namespace punchtally {

// The reconciliation of one reading of a report, kept as its lines are
// walked: the punch-like lines that made no row, and each employee's block of
// rows since the last "Employee Total" line, held up against that line.
class ReportTally {
 public:
  // A row was made of a punch line whose hours field reads as hours, and as
  // exact where the text is an exact amount.
  void row_read(std::optional<Amount> exact, double hours);

  // The walk ignored the line: it made no row, and it is no note, tips,
  // heading or total. Named when a person would read it as a punch.
  void line_ignored(std::string_view line, std::size_t line_number);

  // An "Employee Total" line ends the block. rows are the reading's rows so
  // far; the block's are those read since the previous total line.
  void total_line(std::string_view line, std::size_t line_number, const std::vector<PunchRow>& rows);

  // The report has ended; rows and line_numbers are the reading's.
  void report_ended(const std::vector<PunchRow>& rows, const std::vector<std::size_t>& line_numbers);

  ReportFindings take_findings() { return std::move(findings_); }

 private:
  ReportFindings findings_;
  std::int64_t block_hundredths_ = 0;
  // False once a row's hours or the block's sum do not fit an amount; such a
  // block is not compared.
  bool block_countable_ = true;
  std::size_t block_first_row_ = 0;
  // The name of the block's first unread punch-like line, for a block that
  // has no row to name its employee.
  std::string block_unread_name_;
  bool total_seen_ = false;
};

// Whether the line ends an employee's block: it begins with "Employee Total"
// in any letter case.
bool is_employee_total_line(std::string_view line);

// Whether a punch line follows the last "Employee Total" line of lines that
// have one: the text ends in a block without its total, as a report cut short
// or still being drawn does.
bool ends_in_block_without_total(const std::vector<std::string>& lines);

// The figure of an "Employee Total" line: the phrase, maybe ":", a gap, and a
// number with or without thousands commas, nothing after. None when the line
// has no such figure or the figure does not fit an amount.
std::optional<Amount> employee_total_figure(std::string_view line);

}  // namespace punchtally
