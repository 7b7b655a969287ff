// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result_page.h"

#include <array>
#include <optional>

#include "html.h"
#include "report_page_head.h"

namespace punchtally::stand_in {
namespace {

// The table layout's cells, a little apart.
constexpr std::string_view STYLES = "td { padding: 0 .6rem 0 0; }\n";

constexpr std::size_t PUNCH_CELLS = 6;

// The text before the last blank of `text`, and what follows it.
std::optional<std::pair<std::string_view, std::string_view>> split_last_word(std::string_view text) {
  const std::size_t blank = text.rfind(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  return std::pair{text.substr(0, blank), text.substr(blank + 1)};
}

// Peels `count` words off the end of `text` as one cell.
std::optional<std::string_view> peel(std::string_view& text, int count) {
  // Works on a copy, so that `text` is left as it was when it has too few words.
  std::string_view rest = text;
  for (int i = 0; i < count; ++i) {
    const auto split = split_last_word(rest);
    if (!split) return std::nullopt;
    rest = split->first;
  }
  // What remains is a prefix of `text`, so the cell starts one past the blank behind it. Peeling
  // two words off "Cook Mon 3/4/24" leaves "Cook", and the cell from position 5 is "Mon 3/4/24".
  const std::string_view cell = text.substr(rest.size() + 1);
  text = rest;
  return cell;
}

// A punch line of the sample's shape cut into its six fields: "Last, First"
// (the name ends at the first word after the comma), the job, the day and
// date, two clocks with their halves of the day, and the hours.
std::optional<std::array<std::string_view, PUNCH_CELLS>> punch_cells(std::string_view line) {
  // Cut from the right because those fields have a fixed number of words, while the job may have
  // several. "Last, First Line Cook Mon 3/4/24 9:00 AM 5:00 PM 8.00" gives up 8.00, 5:00 PM, 9:00
  // AM and Mon 3/4/24, in that order, and leaves "Last, First Line Cook".
  std::string_view rest = line;
  const auto hours = peel(rest, 1);
  const auto end = peel(rest, 2);
  const auto begin = peel(rest, 2);
  const auto day = peel(rest, 2);
  // A failed peel leaves the rest unchanged and the later ones still run on it, so the cells mean
  // something only when all four succeeded.
  if (!hours || !end || !begin || !day) return std::nullopt;
  if (!(end->ends_with(" AM") || end->ends_with(" PM")) || !(begin->ends_with(" AM") || begin->ends_with(" PM"))) {
    return std::nullopt;
  }
  const std::size_t comma = rest.find(", ");
  if (comma == std::string_view::npos) return std::nullopt;
  // Starts behind the blank that follows the comma, which would otherwise be found itself. In
  // "Last, First Line Cook" the comma is at 4 and the search from 6 finds the blank at 11.
  const std::size_t name_end = rest.find(' ', comma + 2);
  if (name_end == std::string_view::npos) return std::nullopt;
  return std::array<std::string_view, PUNCH_CELLS>{
      rest.substr(0, name_end), rest.substr(name_end + 1), *day, *begin, *end, *hours};
}

std::string table_row(std::string_view line) {
  std::string row = "<tr>";
  if (const auto cells = punch_cells(line)) {
    for (const std::string_view cell : *cells) row += "<td>" + html_escape(cell) + "</td>";
  } else {
    row += "<td colspan=\"6\">" + html_escape(line) + "</td>";
  }
  return row + "</tr>\n";
}

}  // namespace

std::string result_page(const std::vector<std::string>& report, const ReportDate& start, const ReportDate& end,
                        ResultLayout layout) {
  std::string page = report_page_head(STYLES);
  const std::string header = "<h1>Employee Punch Report for " + long_date(start) + " - " + long_date(end) + "</h1>\n";
  if (layout == ResultLayout::Table) {
    page += header + "<table><tbody>\n";
    for (const std::string& line : report) page += table_row(line);
    return page + "</tbody></table>\n</body></html>\n";
  }
  const bool with_header = layout == ResultLayout::Lines;
  if (with_header) {
    page += header;
  } else {
    page += "<form id=\"criteria\"><input type=\"hidden\" name=\"rptStart\" value=\"" + long_date(start) +
            "\"><input type=\"hidden\" name=\"rptEnd\" value=\"" + long_date(end) + "\"></form>\n";
  }
  for (const std::string& line : with_header ? report : without_day_fields(report)) {
    page += "<div class=\"line\">" + html_escape(line) + "</div>\n";
  }
  page += "</body></html>\n";
  return page;
}

std::string invalid_dates_page(std::string_view start, std::string_view end) {
  return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Report error</title></head>\n"
         "<body><p>The report dates are not valid: start \"" +
         html_escape(start) + "\", end \"" + html_escape(end) + "\". Use MM-DD-YYYY.</p></body></html>\n";
}

}  // namespace punchtally::stand_in
