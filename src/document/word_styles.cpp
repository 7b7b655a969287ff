// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/word_styles.h"

#include "error/value_error.h"

namespace punchtally {

// Scans the w:style elements in document order and returns the id of the first whose type and name
// both match exactly, case included; an absent attribute reads as empty text.
std::string style_id(const pugi::xml_document& styles, std::string_view type, std::string_view name) {
  for (pugi::xml_node style : styles.child("w:styles").children("w:style")) {
    if (style.attribute("w:type").value() == type && style.child("w:name").attribute("w:val").value() == name) {
      return style.attribute("w:styleId").value();
    }
  }
  throw ValueError("The document has no " + std::string(type) + " style named \"" + std::string(name) + "\"");
}

}  // namespace punchtally
