// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "document/word_text.h"

namespace punchtally {

// Handles into a WordDocument's tree; they stay valid as long as the document.

class WordCell {
 public:
  explicit WordCell(pugi::xml_node cell) : cell_(cell) {}
  // Replaces everything the cell held by one paragraph with the text.
  void set_text(std::string_view text, TextLook look = {});

 private:
  pugi::xml_node cell_;
};

class WordRow {
 public:
  explicit WordRow(pugi::xml_node row) : row_(row) {}
  // Raises ValueError for an index past the row's last cell.
  WordCell cell(std::size_t index) const;
  // Marks the row as the table's header: a screen reader tells it from the
  // data, and it is repeated at the top of each page the table reaches.
  void mark_as_header();

 private:
  pugi::xml_node row_;
};

class WordTable {
 public:
  // rows_markup: the document's markup of rows added whole, each put in
  // place of the comment that names its index as the document is saved.
  WordTable(pugi::xml_node table, const pugi::xml_document& styles, std::vector<std::string>& rows_markup)
      : table_(table), styles_(&styles), rows_markup_(&rows_markup) {}
  // Raises ValueError when the document has no table style of that name.
  void set_style(std::string_view name);
  // Shares the table's width among its grid columns in proportion to the
  // shares, one per column. Raises ValueError when their number differs.
  void set_column_shares(std::span<const int> shares);
  // Raises ValueError for an index past the table's last row.
  WordRow row(std::size_t index) const;
  // A new last row with one empty cell per grid column.
  WordRow add_row();
  // New last rows whose cells hold the texts, row by row, one per grid
  // column. Their markup is made at once and put in place as the document is
  // saved, so that a table of thousands of rows costs no element per cell;
  // row() does not reach them. A row is not split across pages. Each column's text is set as its look says;
  // rows set apart are bold under a double rule. Raises ValueError when the
  // texts do not fill whole rows or the looks are not one per column.
  void add_text_rows(std::span<const std::string> texts, std::span<const TextLook> column_looks,
                     bool set_apart = false);

 private:
  pugi::xml_node table_;
  const pugi::xml_document* styles_;
  std::vector<std::string>* rows_markup_;
};

// The comment that stands for rows added whole, by their index.
std::string rows_markup_marker(std::size_t index);

}  // namespace punchtally
