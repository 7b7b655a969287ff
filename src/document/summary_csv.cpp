// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/summary_csv.h"

#include <string_view>

#include "document/atomic_file.h"
#include "document/csv_field.h"
#include "document/summary_columns.h"

namespace punchtally {
namespace {

// Turns the summary table into CSV text, held whole in memory, and hands it to the atomic
// replacement of the output file. The header, employee and totals rows all walk SUMMARY_COLUMNS,
// so titles and figures keep the same order.
void append_line(std::string& out, const SummaryLine& line) {
  for (std::size_t column = 0; column < SUMMARY_COLUMNS.size(); ++column) {
    if (column > 0) out += ',';
    if (SUMMARY_COLUMNS[column].field == ColumnField::Name) {
      append_csv_field(out, line.name);
    } else {
      out += figure_in(line, SUMMARY_COLUMNS[column]).to_string();
    }
  }
  out += CSV_LINE_END;
}

}  // namespace

std::string summary_csv(const SummaryTable& table) {
  std::string out;
  for (std::size_t column = 0; column < SUMMARY_COLUMNS.size(); ++column) {
    if (column > 0) out += ',';
    out += SUMMARY_COLUMNS[column].title;
  }
  out += CSV_LINE_END;
  for (const SummaryLine& line : table.employees) append_line(out, line);
  // The totals are a SummaryLine like the others, so a table without employees still gives a
  // header and a totals row.
  append_line(out, table.totals);
  return out;
}

void save_summary_csv(const SummaryTable& table, const std::string& output_path) {
  replace_file_atomically(output_path, summary_csv(table));
}

}  // namespace punchtally
