// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report_by_period.h"

#include <chrono>
#include <optional>
#include <regex>

namespace punchtally::stand_in {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Makes one report serve other periods: report_for_period counts the whole weeks from the first
// punch date to the wanted start, then shifts each kept line by them through moved and drops one
// employee's block picked by the same count. Finding and shifting share this pattern, so they
// agree on what a punch date is: a space on both sides and a two-digit year. A report without one
// comes back unchanged.
const std::regex& punch_date() {
  static const std::regex pattern(R"( (Mon|Tue|Wed|Thu|Fri|Sat|Sun) (\d{1,2})/(\d{1,2})/(\d{2}) )");
  return pattern;
}

sys_days day_of(int year, int month, int day) {
  return sys_days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                  std::chrono::day{static_cast<unsigned>(day)}};
}

std::optional<sys_days> first_punch_day(const std::vector<std::string>& report) {
  std::smatch match;
  for (const std::string& line : report) {
    if (std::regex_search(line, match, punch_date())) {
      return day_of(2000 + std::stoi(match[4].str()), std::stoi(match[2].str()), std::stoi(match[3].str()));
    }
  }
  return std::nullopt;
}

std::string moved(const std::string& line, days by) {
  std::smatch match;
  if (!std::regex_search(line, match, punch_date())) return line;
  const std::chrono::year_month_day date{
      day_of(2000 + std::stoi(match[4].str()), std::stoi(match[2].str()), std::stoi(match[3].str())) + by};
  // The weekday is copied as it stands, which is right only because the caller shifts by whole
  // weeks.
  const std::string field = " " + match[1].str() + " " + std::to_string(static_cast<unsigned>(date.month())) + "/" +
                            std::to_string(static_cast<unsigned>(date.day())) + "/" +
                            std::to_string(static_cast<int>(date.year()) % 100) + " ";
  return match.prefix().str() + field + match.suffix().str();
}

bool ends_block(const std::string& line) { return line.rfind("Employee Total", 0) == 0; }

}  // namespace

std::vector<std::string> report_for_period(const std::vector<std::string>& report, const ReportDate& start) {
  const std::optional<sys_days> first = first_punch_day(report);
  if (!first) return report;
  // The division cuts toward zero: a start 16 days after the first punch gives 2 weeks, one 3 days
  // before it gives 0.
  const auto weeks = (day_of(start.year, start.month, start.day) - *first).count() / 7;
  std::size_t blocks = 0;
  for (const std::string& line : report) blocks += ends_block(line) ? 1 : 0;
  // An earlier start makes weeks negative, and the remainder with it; adding blocks brings it back
  // into range, so -1 with 3 blocks gives 2.
  const auto left_out =
      blocks == 0 ? blocks
                  : static_cast<std::size_t>(((weeks % static_cast<long>(blocks)) + static_cast<long>(blocks)) %
                                             static_cast<long>(blocks));
  std::vector<std::string> result;
  std::size_t block = 0;
  bool punches_began = false;
  for (const std::string& line : report) {
    punches_began = punches_began || std::regex_search(line, punch_date());
    // The lines above the first punch (the store, the column headings) are
    // no employee's.
    if (!punches_began || block != left_out) result.push_back(moved(line, days{weeks * 7}));
    // Counted only after the line is handled, so that a total line stays or goes with its own
    // block.
    if (ends_block(line)) ++block;
  }
  return result;
}

}  // namespace punchtally::stand_in
