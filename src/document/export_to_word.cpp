// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/export_to_word.h"

#include <string>
#include <vector>

#include "document/generated_stamp.h"
#include "document/word_document.h"
#include "hours/employee_hours.h"

namespace punchtally {
namespace {

constexpr const char* TITLE = "Employee Payroll Summary";
constexpr const char* WEEKEND_NOTE =
    "Weekend hours only count when actually worked from Friday 4:00 PM through Monday 7:00 AM.";

void append_row_texts(std::vector<std::string>& texts, const SummaryLine& line) {
  texts.push_back(line.name);
  for (const Amount& figure : line.figures) texts.push_back(figure.to_string());
}

}  // namespace

void export_to_word(const std::vector<PunchRow>& rows, const std::string& start_date, const std::string& end_date,
                    const std::string& output_path) {
  write_summary_document(make_summary_table(summarize_employee_hours(rows)), start_date, end_date, output_path);
}

void write_summary_document(const SummaryTable& table, const std::string& start_date, const std::string& end_date,
                            const std::string& output_path) {
  WordDocument document;
  document.set_title(TITLE);
  document.add_heading(TITLE, 1);
  document.add_paragraph("Date range: " + start_date + " to " + end_date);
  document.add_paragraph("Generated: " + format_generated_stamp(local_now()));
  document.add_paragraph(WEEKEND_NOTE);

  if (table.employees.empty()) {
    document.add_paragraph("No employee rows were summarized.");
    document.save(output_path);
    return;
  }

  WordTable word_table = document.add_table(1, SUMMARY_HEADER.size());
  word_table.set_style("Table Grid");
  WordRow header = word_table.row(0);
  for (std::size_t column = 0; column < SUMMARY_HEADER.size(); ++column) {
    header.cell(column).set_text(SUMMARY_HEADER[column]);
  }
  std::vector<std::string> texts;
  texts.reserve((table.employees.size() + 1) * SUMMARY_HEADER.size());
  for (const SummaryLine& line : table.employees) append_row_texts(texts, line);
  append_row_texts(texts, table.totals);
  word_table.add_text_rows(texts);

  document.add_paragraph("Verified Grand Total: " + table.totals.figures[4].to_string() + " hours");
  document.save(output_path);
}

}  // namespace punchtally
