// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace punchtally {

// How a paragraph's text is set: flush right (figures in a column line up on
// their last digit) and bold.
struct TextLook {
  bool right_aligned = false;
  bool bold = false;
};

// Appends one run holding the text to a w:p element. Tabs become w:tab and
// line breaks w:br, as word processors keep them; characters that XML cannot
// hold are left out. An empty text appends nothing.
void append_text_run(pugi::xml_node paragraph, std::string_view text, TextLook look = {});

// Appends to out the markup of a w:p element holding the text as
// append_text_run puts it there, exactly as the document's XML writer writes
// it; for tables too large to build element by element.
void append_paragraph_markup(std::string& out, std::string_view text, TextLook look = {});

}  // namespace punchtally
