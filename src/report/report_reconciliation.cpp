// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_reconciliation.h"

#include "error/value_error.h"
#include "report/punch_likeness.h"
#include "report/punch_line_grammar.h"
#include "report/report_fields.h"
#include "report/report_parser.h"
#include "report/report_phrases.h"
#include "text/ascii.h"
#include "text/decimal_figure.h"
#include "text/whitespace.h"

namespace punchtally {

namespace {

// The hours of a row as an amount: exact from the printed text where it has
// two decimals at most, which is every real report; else rounded from the
// value read. None when the value does not fit an amount.
std::optional<Amount> hours_amount(std::optional<Amount> exact, double value) {
  if (exact) return exact;
  try {
    return q2(value);
  } catch (const ValueError&) {
    return std::nullopt;
  }
}

}  // namespace

bool is_employee_total_line(std::string_view line) { return starts_with_any_case(line, EMPLOYEE_TOTAL_PHRASE); }

bool ends_in_block_without_total(const std::vector<std::string>& lines) {
  bool punch_after = false;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (is_employee_total_line(*line)) return punch_after;
    if (!punch_after && match_punch_line(*line)) punch_after = true;
  }
  return false;
}

std::optional<Amount> employee_total_figure(std::string_view line) {
  if (!is_employee_total_line(line)) return std::nullopt;
  std::string_view rest = line.substr(EMPLOYEE_TOTAL_PHRASE.size());
  const bool colon = !rest.empty() && rest.front() == ':';
  if (colon) rest.remove_prefix(1);
  const std::string_view figure = trim_whitespace(rest);
  if (figure.empty() || (!colon && figure.size() == rest.size())) return std::nullopt;
  // The hours form: digits, maybe "." and digits.
  const std::string digits = without_thousands_separators(figure);
  if (!is_decimal_figure(digits)) return std::nullopt;
  const HoursFigure hours = read_hours_figure(digits);
  return hours_amount(hours.exact, hours.value);
}

void ReportTally::row_read(std::optional<Amount> exact, double hours) {
  if (!block_countable_) return;
  const std::optional<Amount> amount = hours_amount(exact, hours);
  if (!amount || __builtin_add_overflow(block_hundredths_, amount->hundredths(), &block_hundredths_)) {
    block_countable_ = false;
  }
}

void ReportTally::line_ignored(std::string_view line, std::size_t line_number) {
  const std::optional<std::string_view> name = punch_like_name(line);
  if (!name) return;
  findings_.unread_lines.push_back({line_number, sample_line(line)});
  if (block_unread_name_.empty()) block_unread_name_ = trim_whitespace(*name);
}

void ReportTally::total_line(std::string_view line, std::size_t line_number, const std::vector<PunchRow>& rows) {
  if (block_countable_) {
    if (const std::optional<Amount> figure = employee_total_figure(line)) {
      const Amount sum = Amount::from_hundredths(block_hundredths_);
      if (*figure != sum) {
        const std::string& name = rows.size() > block_first_row_ ? rows.back().employee_name.str() : block_unread_name_;
        findings_.total_mismatches.push_back({name, *figure, sum, line_number});
      }
    }
  }
  block_hundredths_ = 0;
  block_countable_ = true;
  block_first_row_ = rows.size();
  block_unread_name_.clear();
  total_seen_ = true;
}

void ReportTally::report_ended(const std::vector<PunchRow>& rows, const std::vector<std::size_t>& line_numbers) {
  // A report without any total line gives nothing to hold its blocks against.
  if (!total_seen_ || rows.size() <= block_first_row_) return;
  findings_.last_block_without_total = BlockWithoutTotal{
      rows[block_first_row_].employee_name, line_numbers[block_first_row_], rows.size() - block_first_row_};
}

}  // namespace punchtally
