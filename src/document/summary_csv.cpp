/*
 * Turns a summary table into CSV text in memory, then hands the whole text to the atomic file
 * writer.
 */
#include "document/summary_csv.h"

#include <string_view>

#include "document/atomic_file.h"

namespace punchtally {
namespace {

constexpr std::string_view FORMULA_STARTS = "=+-@";
constexpr std::string_view NEEDS_QUOTES = ",\"\r\n";

// The apostrophe goes in before the quoting check, so =A,B becomes "'=A,B" with the quotes around
// both. Inside quotes, each double quote is doubled.
void append_field(std::string& out, std::string_view text) {
  std::string field;
  if (!text.empty() && FORMULA_STARTS.find(text.front()) != std::string_view::npos) field += '\'';
  field += text;
  if (field.find_first_of(NEEDS_QUOTES) == std::string::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void append_line(std::string& out, const SummaryLine& line) {
  append_field(out, line.name);
  for (const Amount& figure : line.figures) {
    out += ',';
    // Figures skip append_field, so a negative one would keep its minus sign without an apostrophe
    // and still read as a number.
    out += figure.to_string();
  }
  out += "\r\n";
}

}  // namespace

std::string summary_csv(const SummaryTable& table) {
  std::string out;
  for (std::size_t column = 0; column < SUMMARY_HEADER.size(); ++column) {
    if (column > 0) out += ',';
    out += SUMMARY_HEADER[column];
  }
  out += "\r\n";
  for (const SummaryLine& line : table.employees) append_line(out, line);
  append_line(out, table.totals);
  return out;
}

void save_summary_csv(const SummaryTable& table, const std::string& output_path) {
  replace_file_atomically(output_path, summary_csv(table));
}

}  // namespace punchtally
