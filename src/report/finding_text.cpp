// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/finding_text.h"

#include <algorithm>
#include <utility>

#include "text/invisible.h"

namespace punchtally {

// Turns the findings of a report's reconciliation into English sentences. Each finding_text
// overload words one type of finding, and finding_texts calls them for everything a ReportFindings
// holds, pairs the results with line numbers to sort them, and returns the bare texts. Report
// lines and employee names pass through with_invisible_shown before they enter a sentence.
std::string finding_text(const UnreadPunchLine& line) {
  // An unread line often differs from a read one only by what does not show.
  return "line " + std::to_string(line.line_number) +
         " looks like a punch but was not read: " + with_invisible_shown(line.text);
}

std::string finding_text(const TotalMismatch& mismatch) {
  std::string text = "line " + std::to_string(mismatch.line_number) + ": the Employee Total";
  // Without a name the "of" goes too, so the sentence still reads "the Employee Total is ...".
  if (!mismatch.employee_name.empty()) text += " of " + with_invisible_shown(mismatch.employee_name);
  return text + " is " + mismatch.report_total.to_string() + " hours, but the rows read for it add up to " +
         mismatch.rows_sum.to_string() + " hours";
}

std::string finding_text(const PagesNotRead& pages) {
  // The report's page total, not the number of pages read: first 2, last_read 4 and count 9 give
  // "only pages 2 to 4 of 9 were read".
  const std::string count = " of " + std::to_string(pages.count);
  if (pages.first == pages.last_read) return "only page " + std::to_string(pages.first) + count + " was read";
  return "only pages " + std::to_string(pages.first) + " to " + std::to_string(pages.last_read) + count + " were read";
}

std::string finding_text(const LineOutsideRange& line) {
  return "line " + std::to_string(line.line_number) + " is dated " + line.day + ", outside " + line.range_start +
         " to " + line.range_end;
}

std::string finding_text(const BlockWithoutTotal& block) {
  const std::string name = with_invisible_shown(block.employee_name);
  return "line " + std::to_string(block.line_number) + ": the " + std::to_string(block.rows) + " row(s) of " + name +
         " from here to the end have no Employee Total line, unlike the blocks before them: the report may be cut "
         "short, and " +
         name + "'s hours may be incomplete";
}

std::vector<std::string> finding_texts(const ReportFindings& findings) {
  // Each list is in line order; sorted together, with ties in the lists'
  // order, they read as the report does. The pages not read concern the
  // whole report and come first.
  std::vector<std::pair<std::size_t, std::string>> numbered;
  // The extra place is for the block without a total, of which there is one at most.
  numbered.reserve(findings.unread_lines.size() + findings.total_mismatches.size() + findings.outside_range.size() + 1);
  for (const UnreadPunchLine& line : findings.unread_lines) numbered.emplace_back(line.line_number, finding_text(line));
  for (const TotalMismatch& mismatch : findings.total_mismatches) {
    numbered.emplace_back(mismatch.line_number, finding_text(mismatch));
  }
  for (const LineOutsideRange& line : findings.outside_range)
    numbered.emplace_back(line.line_number, finding_text(line));
  if (const auto& block = findings.last_block_without_total)
    numbered.emplace_back(block->line_number, finding_text(*block));
  // Compares the numbers alone; comparing whole pairs would order ties by their wording.
  std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> texts;
  texts.reserve(numbered.size() + 1);
  if (findings.pages_not_read) texts.push_back(finding_text(*findings.pages_not_read));
  // The binding is a non-const reference so that the move takes each string out of numbered, which
  // is not used again.
  for (auto& [number, text] : numbered) texts.push_back(std::move(text));
  return texts;
}

}  // namespace punchtally
