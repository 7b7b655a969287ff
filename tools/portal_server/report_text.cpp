// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report_text.h"

#include <cctype>
#include <chrono>
#include <regex>

// The stand-in portal reads and writes its dates, weekdays and report lines
// with its own simple code (regular expressions, the C library's character
// classes) on purpose: it is an independent peer of the program under test,
// so it must not share the text library whose rules that program is tested on.

namespace punchtally::stand_in {
namespace {

const std::regex& day_field_of_punch_line() {
  // The day field directly before the two clock fields and the hours that end the line.
  static const std::regex pattern(
      R"( (Mon|Tue|Wed|Thu|Fri|Sat|Sun) \d{1,2}/\d{1,2}/\d{2}(?= \d{1,2}:\d{2} [AP]M \d{1,2}:\d{2} [AP]M \d+(\.\d+)?$))");
  return pattern;
}

bool is_header(const std::string& line) {
  std::string lower = line;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("employee punch report for") != std::string::npos;
}

}  // namespace

std::vector<std::string> report_lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.find_first_not_of(" \t") != std::string_view::npos) lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> without_day_fields(const std::vector<std::string>& lines) {
  static const std::string day_headings = "Employee Job Day Shift Begin Shift End Hours";
  std::vector<std::string> result;
  for (const std::string& line : lines) {
    if (is_header(line)) continue;
    if (line == day_headings) {
      result.emplace_back("Employee Job Shift Begin Shift End Hours");
    } else {
      result.push_back(std::regex_replace(line, day_field_of_punch_line(), ""));
    }
  }
  return result;
}

std::optional<ReportDate> parse_typed_date(std::string_view text) {
  static const std::regex typed(R"((\d{1,2})[-/](\d{1,2})[-/](\d{4}))");
  static const std::regex iso(R"((\d{4})-(\d{2})-(\d{2}))");
  std::match_results<std::string_view::const_iterator> match;
  ReportDate date;
  if (std::regex_match(text.begin(), text.end(), match, typed)) {
    date = {std::stoi(match[1].str()), std::stoi(match[2].str()), std::stoi(match[3].str())};
  } else if (std::regex_match(text.begin(), text.end(), match, iso)) {
    date = {std::stoi(match[2].str()), std::stoi(match[3].str()), std::stoi(match[1].str())};
  } else {
    return std::nullopt;
  }
  const std::chrono::year_month_day calendar{std::chrono::year{date.year},
                                             std::chrono::month{static_cast<unsigned>(date.month)},
                                             std::chrono::day{static_cast<unsigned>(date.day)}};
  if (!calendar.ok()) return std::nullopt;
  return date;
}

std::string long_date(const ReportDate& date) {
  return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" + std::to_string(date.year);
}

std::vector<std::string> with_narrow_no_break_spaces(std::vector<std::string> lines) {
  for (std::string& line : lines) {
    for (const std::string_view meridiem : {" AM", " PM"}) {
      for (std::size_t at = line.find(meridiem); at != std::string::npos; at = line.find(meridiem, at)) {
        line.replace(at, 1, "\u202f");
      }
    }
  }
  return lines;
}

}  // namespace punchtally::stand_in
