#include "report/finding_text.h"

#include "text/invisible.h"

namespace punchtally {

std::string finding_text(const UnreadPunchLine& line) {
  // An unread line often differs from a read one only by what does not show.
  return "line " + std::to_string(line.line_number) +
         " looks like a punch but was not read: " + with_invisible_shown(line.text);
}

std::string finding_text(const TotalMismatch& mismatch) {
  std::string text = "line " + std::to_string(mismatch.line_number) + ": the Employee Total";
  if (!mismatch.employee_name.empty()) text += " of " + with_invisible_shown(mismatch.employee_name);
  return text + " is " + mismatch.report_total.to_string() + " hours, but the rows read for it add up to " +
         mismatch.rows_sum.to_string() + " hours";
}

std::string finding_text(const PagesNotRead& pages) {
  const std::string count = " of " + std::to_string(pages.count);
  if (pages.first == pages.last_read) return "only page " + std::to_string(pages.first) + count + " was read";
  return "only pages " + std::to_string(pages.first) + " to " + std::to_string(pages.last_read) + count + " were read";
}

std::vector<std::string> finding_texts(const ReportFindings& findings) {
  std::vector<std::string> texts;
  texts.reserve(findings.unread_lines.size() + findings.total_mismatches.size() + 1);
  if (findings.pages_not_read) texts.push_back(finding_text(*findings.pages_not_read));
  // Both lists are in line order; merged, they read as the report does.
  auto unread = findings.unread_lines.begin();
  auto mismatch = findings.total_mismatches.begin();
  while (unread != findings.unread_lines.end() || mismatch != findings.total_mismatches.end()) {
    if (mismatch == findings.total_mismatches.end() ||
        (unread != findings.unread_lines.end() && unread->line_number < mismatch->line_number)) {
      texts.push_back(finding_text(*unread++));
    } else {
      texts.push_back(finding_text(*mismatch++));
    }
  }
  return texts;
}

}  // namespace punchtally
