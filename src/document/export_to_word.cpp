// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/export_to_word.h"

#include <string>
#include <vector>

#include "document/generated_stamp.h"
#include "document/summary_columns.h"
#include "document/word_document.h"
#include "hours/date_forms.h"
#include "hours/weekend_window.h"

namespace punchtally {
namespace {

constexpr const char* TITLE = "Employee Payroll Summary";
std::string weekend_note() {
  return "Weekend hours only count when actually worked from " + weekend_start_words() + " through " +
         weekend_end_words() + ".";
}

void append_row_texts(std::vector<std::string>& texts, const SummaryLine& line) {
  for (const SummaryColumn& column : SUMMARY_COLUMNS) texts.push_back(cell_text(line, column));
}

}  // namespace

void export_to_word(const SummaryTable& table, const std::string& start_date, const std::string& end_date,
                    const std::string& output_path) {
  WordDocument document;
  document.set_title(TITLE);
  document.add_heading(TITLE, 1);
  document.add_paragraph("Date range: " + start_date + " to " + end_date);
  document.add_paragraph("Generated: " + stamp_text(local_now()));
  document.add_paragraph(weekend_note());

  if (table.employees.empty()) {
    document.add_paragraph("No employee rows were summarized.");
    document.save(output_path);
    return;
  }

  WordTable word_table = document.add_table(1, SUMMARY_COLUMNS.size());
  word_table.set_style("Table Grid");
  WordRow header = word_table.row(0);
  for (std::size_t column = 0; column < SUMMARY_COLUMNS.size(); ++column) {
    header.cell(column).set_text(SUMMARY_COLUMNS[column].title);
  }
  std::vector<std::string> texts;
  texts.reserve((table.employees.size() + 1) * SUMMARY_COLUMNS.size());
  for (const SummaryLine& line : table.employees) append_row_texts(texts, line);
  append_row_texts(texts, table.totals);
  word_table.add_text_rows(texts);

  document.add_paragraph("Verified Grand Total: " + table.totals.total.to_string() + " hours");
  document.save(output_path);
}

}  // namespace punchtally
