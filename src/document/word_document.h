// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "document/word_table.h"

namespace punchtally {

// A word-processing document (.docx) built in memory from the built-in
// template and written to a file in one piece by save.
class WordDocument {
 public:
  // A new, empty document; its creation time is now.
  WordDocument();

  void set_title(std::string_view title);
  // Raises ValueError when the template has no heading style of that level.
  void add_heading(std::string_view text, int level);
  // A paragraph in the default paragraph style.
  void add_paragraph(std::string_view text);
  // A table whose equal columns fill the width between the page margins.
  WordTable add_table(std::size_t rows, std::size_t columns);
  // Replaces any file at path only once the whole package is written.
  void save(const std::string& path) const;

 private:
  pugi::xml_node append_block(const char* name);

  // Held by pointer so that table handles survive a move of the document.
  std::unique_ptr<pugi::xml_document> document_;
  std::unique_ptr<pugi::xml_document> styles_;
  std::unique_ptr<pugi::xml_document> core_properties_;
  std::unique_ptr<std::vector<std::string>> rows_markup_;
  pugi::xml_node body_;
  pugi::xml_node section_;
};

}  // namespace punchtally
