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

// Builds the payroll summary as a Word document in memory and writes it to disk in one save at the
// end. Title, date range, time stamp and weekend note come first. Then follows either a notice for
// a table without employees, or the table with its header, employee and totals rows and the grand
// total. SUMMARY_COLUMNS drives the widths, alignment, titles and cell order alike, so these stay
// in step.
constexpr const char* TITLE = "Employee Payroll Summary";
std::string weekend_note() {
  return "Weekend hours only count when actually worked from " + weekend_start_words() + " through " +
         weekend_end_words() + ".";
}

// The columns' shares of the table's width.
constexpr int NAME_SHARE = 5;
// One name and five figure columns make 5 + 5 * 3 = 20 shares: a quarter of the width for the
// name, 3/20 for each figure.
constexpr int FIGURE_SHARE = 3;

// Appends to a flat list in which rows follow one another without separators: with six columns,
// row r starts at index 6 * r.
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

  // Starts with the header row alone; add_text_rows appends the others.
  WordTable word_table = document.add_table(1, SUMMARY_COLUMNS.size());
  word_table.set_style("Table Grid");
  std::vector<int> shares;
  std::vector<TextLook> looks;
  for (const SummaryColumn& column : SUMMARY_COLUMNS) {
    const bool is_name = column.field == ColumnField::Name;
    // A usual name, "Alvarez, Maria", fits on one line; each figure column
    // has room for its title in two lines at most.
    shares.push_back(is_name ? NAME_SHARE : FIGURE_SHARE);
    looks.push_back(TextLook{!is_name, false});
  }
  word_table.set_column_shares(shares);
  WordRow header = word_table.row(0);
  header.mark_as_header();
  for (std::size_t column = 0; column < SUMMARY_COLUMNS.size(); ++column) {
    header.cell(column).set_text(SUMMARY_COLUMNS[column].title, TextLook{looks[column].right_aligned, true});
  }
  std::vector<std::string> texts;
  texts.reserve(table.employees.size() * SUMMARY_COLUMNS.size());
  for (const SummaryLine& line : table.employees) append_row_texts(texts, line);
  word_table.add_text_rows(texts, looks);
  // Without this the employees' rows would be added a second time along with the totals.
  texts.clear();
  append_row_texts(texts, table.totals);
  word_table.add_text_rows(texts, looks, true);

  document.add_paragraph("Verified Grand Total: " + table.totals.total.to_string() + " hours");
  document.save(output_path);
}

}  // namespace punchtally
