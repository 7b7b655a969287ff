// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/word_table.h"

#include <string>
#include <vector>

#include "document/word_styles.h"
#include "document/word_text.h"
#include "error/value_error.h"

namespace punchtally {
namespace {

pugi::xml_node nth_child(pugi::xml_node parent, const char* name, std::size_t index, const char* what) {
  std::size_t position = 0;
  for (pugi::xml_node child : parent.children(name)) {
    if (position++ == index) return child;
  }
  throw ValueError("No " + std::string(what) + " " + std::to_string(index) + ": there are " + std::to_string(position));
}

}  // namespace

void WordCell::set_text(std::string_view text, TextLook look) {
  pugi::xml_node child = cell_.first_child();
  while (child) {
    const pugi::xml_node next = child.next_sibling();
    if (std::string_view(child.name()) != "w:tcPr") cell_.remove_child(child);
    child = next;
  }
  append_text_run(cell_.append_child("w:p"), text, look);
}

WordCell WordRow::cell(std::size_t index) const { return WordCell(nth_child(row_, "w:tc", index, "cell")); }

void WordRow::mark_as_header() {
  pugi::xml_node properties = row_.child("w:trPr");
  // The schema wants the row's properties before its cells.
  if (!properties) properties = row_.prepend_child("w:trPr");
  if (!properties.child("w:cantSplit")) properties.append_child("w:cantSplit");
  if (!properties.child("w:tblHeader")) properties.append_child("w:tblHeader");
}

void WordTable::set_style(std::string_view name) {
  const std::string id = style_id(*styles_, "table", name);
  pugi::xml_node properties = table_.child("w:tblPr");
  pugi::xml_node style = properties.child("w:tblStyle");
  // The schema wants the style first among the table's properties.
  if (!style) style = properties.prepend_child("w:tblStyle");
  style.remove_attributes();
  style.append_attribute("w:val").set_value(id.c_str());
}

void WordTable::set_column_shares(std::span<const int> shares) {
  std::vector<pugi::xml_node> columns;
  const pugi::xml_node grid = table_.child("w:tblGrid");
  for (pugi::xml_node column = grid.child("w:gridCol"); column; column = column.next_sibling("w:gridCol")) {
    columns.push_back(column);
  }
  if (shares.size() != columns.size()) {
    throw ValueError(std::to_string(shares.size()) + " shares for " + std::to_string(columns.size()) + " columns");
  }
  const long width = table_.child("w:tblPr").child("w:tblW").attribute("w:w").as_int();
  long all = 0;
  for (const int share : shares) all += share;
  if (all <= 0) throw ValueError("The columns' shares sum to nothing");
  long given = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // The last column takes what the rounding leaves over.
    const long this_width = i + 1 == columns.size() ? width - given : width * shares[i] / all;
    columns[i].attribute("w:w").set_value(this_width);
    given += this_width;
  }
}

WordRow WordTable::row(std::size_t index) const { return WordRow(nth_child(table_, "w:tr", index, "row")); }

WordRow WordTable::add_row() {
  pugi::xml_node row = table_.append_child("w:tr");
  // Cells carry no widths of their own: the table's fixed layout takes them
  // from the grid, which keeps a large table's markup small.
  pugi::xml_node grid = table_.child("w:tblGrid");
  for (pugi::xml_node column = grid.child("w:gridCol"); column; column = column.next_sibling("w:gridCol")) {
    // Every cell must hold a paragraph, or word processors refuse the file.
    row.append_child("w:tc").append_child("w:p");
  }
  return WordRow(row);
}

void WordTable::add_text_rows(std::span<const std::string> texts, std::span<const TextLook> column_looks,
                              bool set_apart) {
  const pugi::xml_node grid = table_.child("w:tblGrid");
  std::size_t columns = 0;
  for (pugi::xml_node column = grid.child("w:gridCol"); column; column = column.next_sibling("w:gridCol")) ++columns;
  if (columns == 0 || texts.size() % columns != 0) {
    throw ValueError(std::to_string(texts.size()) + " cells do not fill rows of " + std::to_string(columns) +
                     " columns");
  }
  if (column_looks.size() != columns) {
    throw ValueError(std::to_string(column_looks.size()) + " looks for " + std::to_string(columns) + " columns");
  }
  std::string markup;
  for (std::size_t cell = 0; cell < texts.size(); ++cell) {
    // A row stays whole on one page, so that no name is cut from its figures.
    if (cell % columns == 0) markup += "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
    TextLook look = column_looks[cell % columns];
    if (set_apart) {
      markup +=
          "<w:tc><w:tcPr><w:tcBorders><w:top w:val=\"double\" w:sz=\"4\" w:space=\"0\" "
          "w:color=\"auto\"/></w:tcBorders></w:tcPr>";
      look.bold = true;
    } else {
      markup += "<w:tc>";
    }
    append_paragraph_markup(markup, texts[cell], look);
    markup += "</w:tc>";
    if (cell % columns == columns - 1) markup += "</w:tr>";
  }
  // The comment's text, written out as the document is saved, is replaced
  // by the rows; no cell text can write a comment, since "<" is escaped.
  table_.append_child(pugi::node_comment).set_value(rows_markup_marker(rows_markup_->size()).c_str());
  rows_markup_->push_back(std::move(markup));
}

std::string rows_markup_marker(std::size_t index) { return "punchtally rows " + std::to_string(index); }

}  // namespace punchtally
