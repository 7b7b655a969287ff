// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/export_wording.h"

namespace punchtally {
namespace {

// The finding texts the summary lists; the log holds every one.
constexpr std::size_t LISTED_FINDINGS = 5;

}  // namespace

// Each place starts its own line, so the text has no trailing newline; with nothing written it
// ends at the colon.
std::string export_done_text(std::size_t row_count, const std::vector<std::string>& written) {
  std::string text = "Done. Exported " + std::to_string(row_count) + " row(s) to:";
  for (const std::string& place : written) text += "\n" + place;
  return text;
}

std::string check_the_report_text(const ReportFindings& findings, const std::vector<std::string>& texts) {
  if (findings.empty()) return {};
  // This one answer picks the opening sentence and also decides below whether the two
  // reconciliation counts appear.
  const bool uncounted = findings.may_miss_hours();
  std::string text = uncounted ? "The document was written, but the report may hold hours that it does not count.\n\n"
                               : "The document was written, but the report holds punches outside its dates.\n\n";
  if (findings.pages_not_read) {
    const PagesNotRead& pages = *findings.pages_not_read;
    // Both first and last_read were read, hence the + 1: of 12 pages with 3 to 9 read, 12 - (9 - 3
    // + 1) leaves 5.
    text +=
        "Pages of the report that were not read: " + std::to_string(pages.count - (pages.last_read - pages.first + 1)) +
        "\n";
  }
  // Both counts are printed even when one is 0, so the reader sees which check found something.
  if (uncounted) {
    text += "Lines that look like punches but were not read: " + std::to_string(findings.unread_lines.size()) + "\n";
    text +=
        "Employee totals that disagree with the rows read: " + std::to_string(findings.total_mismatches.size()) + "\n";
    if (findings.last_block_without_total) text += "The report's last employee block has no Employee Total line.\n";
  }
  // Their hours are in the document, though they may belong to another
  // period.
  if (!findings.outside_range.empty()) {
    text += "Punch lines dated outside the range, whose hours the document counts: " +
            std::to_string(findings.outside_range.size()) + "\n";
  }
  // The size test comes first so that a list shorter than the limit is not read past its end.
  for (std::size_t i = 0; i < texts.size() && i < LISTED_FINDINGS; ++i) text += "\n- " + texts[i];
  // Seven texts list five and end with "2 more"; exactly five leave nothing over and take the
  // other sentence.
  text += texts.size() > LISTED_FINDINGS
              ? "\n\n" + std::to_string(texts.size() - LISTED_FINDINGS) + " more: see the WARNING lines of the log."
              : std::string("\n\nThe log holds each of them as a WARNING line.");
  return text;
}

}  // namespace punchtally
