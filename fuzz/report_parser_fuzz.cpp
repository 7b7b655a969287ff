// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text through the report reading road: cutting into report
// lines, then parsing, with a fallback source whose candidates come from the
// input too. Crashes, sanitizer reports, hangs and a broken promise between
// the readers of punch text count as findings; the parse is allowed to fail
// with its own errors.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "error/value_error.h"
#include "numbered_lines.h"
#include "reader_invariants.h"
#include "reading_with_day.h"
#include "report/punch_line_grammar.h"
#include "report/report_lines.h"
#include "report/report_parser.h"
#include "report/report_source.h"
#include "text/whitespace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  punchtally::for_each_report_line(text, [&lines](std::string_view line, std::size_t) { lines.emplace_back(line); });
  for (const std::string& line : lines) {
    // A report line is never empty, trimmed and holds no line break.
    if (line.empty() || punchtally::trim_whitespace(line).size() != line.size()) __builtin_trap();
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (punchtally::line_break_at(line, i) != 0) __builtin_trap();
    }
    const auto with_day = punchtally::reading_with_day(line);
    const auto without_day = punchtally::match_punch_line_without_day(line);
    // A line with a day field always reads without one too, and every reading
    // has a comma in its name and a trimmed name and job.
    if (with_day && !without_day) __builtin_trap();
    // The one-scan reading reads exactly the lines that read without a day.
    const auto preferred = punchtally::match_punch_line(line);
    if (preferred.has_value() != without_day.has_value()) __builtin_trap();
    // The three readers of punch text keep their promises to each other.
    if (!punchtally::testing::broken_promise(line).empty()) __builtin_trap();
    for (const auto& fields : {with_day, without_day}) {
      if (!fields) continue;
      if (fields->employee_name.find(',') == std::string_view::npos ||
          punchtally::trim_whitespace(fields->employee_name).size() != fields->employee_name.size() ||
          punchtally::trim_whitespace(fields->crew_job).size() != fields->crew_job.size()) {
        __builtin_trap();
      }
    }
  }
  std::size_t log_lines = 0;
  try {
    const auto rows =
        punchtally::parse_punch_report_lines(
            punchtally::source_of(punchtally::numbered_lines(lines)), [&log_lines](const std::string&) { ++log_lines; },
            [&lines] { return std::vector<std::string>(lines.begin(), lines.end()); })
            .rows;
    if (rows.empty() || log_lines == 0 || log_lines > 2) __builtin_trap();
  } catch (const punchtally::ValueError&) {
  } catch (const std::runtime_error&) {
  }
  return 0;
}
