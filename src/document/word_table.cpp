#include "document/word_table.h"

#include <string>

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

void WordCell::set_text(std::string_view text) {
  pugi::xml_node child = cell_.first_child();
  while (child) {
    const pugi::xml_node next = child.next_sibling();
    if (std::string_view(child.name()) != "w:tcPr") cell_.remove_child(child);
    child = next;
  }
  append_text_run(cell_.append_child("w:p"), text);
}

WordCell WordRow::cell(std::size_t index) const { return WordCell(nth_child(row_, "w:tc", index, "cell")); }

void WordTable::set_style(std::string_view name) {
  const std::string id = style_id(*styles_, "table", name);
  pugi::xml_node properties = table_.child("w:tblPr");
  pugi::xml_node style = properties.child("w:tblStyle");
  // The schema wants the style first among the table's properties.
  if (!style) style = properties.prepend_child("w:tblStyle");
  style.remove_attributes();
  style.append_attribute("w:val").set_value(id.c_str());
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

}  // namespace punchtally
