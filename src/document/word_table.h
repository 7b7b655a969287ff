#pragma once

#include <cstddef>
#include <string_view>

#include <pugixml.hpp>

namespace punchtally {

// Handles into a WordDocument's tree; they stay valid as long as the document.

class WordCell {
 public:
  explicit WordCell(pugi::xml_node cell) : cell_(cell) {}
  // Replaces everything the cell held by one paragraph with the text.
  void set_text(std::string_view text);

 private:
  pugi::xml_node cell_;
};

class WordRow {
 public:
  explicit WordRow(pugi::xml_node row) : row_(row) {}
  // Raises ValueError for an index past the row's last cell.
  WordCell cell(std::size_t index) const;

 private:
  pugi::xml_node row_;
};

class WordTable {
 public:
  WordTable(pugi::xml_node table, const pugi::xml_document& styles) : table_(table), styles_(&styles) {}
  // Raises ValueError when the document has no table style of that name.
  void set_style(std::string_view name);
  // Raises ValueError for an index past the table's last row.
  WordRow row(std::size_t index) const;
  // A new last row with one empty cell per grid column.
  WordRow add_row();

 private:
  pugi::xml_node table_;
  const pugi::xml_document* styles_;
};

}  // namespace punchtally
