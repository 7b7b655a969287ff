// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/word_text.h"

#include <string>

#include "document/xml_text.h"

namespace punchtally {
namespace {

enum class RunPiece { Text, Tab, Break };

// The pieces of a run of XML-safe text: chunks of text, tabs and line
// breaks, in order; a CR LF pair is one line break.
template <typename Visit>
void for_each_run_piece(std::string_view safe, Visit&& visit) {
  std::string_view rest = safe;
  while (!rest.empty()) {
    const std::size_t cut = rest.find_first_of("\t\r\n");
    if (cut != 0) visit(RunPiece::Text, rest.substr(0, cut));
    if (cut == std::string_view::npos) break;
    visit(rest[cut] == '\t' ? RunPiece::Tab : RunPiece::Break, std::string_view{});
    const bool pair = rest.compare(cut, 2, "\r\n") == 0;
    rest.remove_prefix(cut + (pair ? 2 : 1));
  }
}

// Without this, word processors drop a chunk's leading and trailing blanks.
bool needs_preserved_space(std::string_view chunk) { return chunk.front() == ' ' || chunk.back() == ' '; }

// The chunk as the XML writer writes character data: the markup characters
// escaped, everything else as it is.
void append_escaped(std::string& out, std::string_view chunk) {
  for (const char c : chunk) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
}

}  // namespace

void append_text_run(pugi::xml_node paragraph, std::string_view text, TextLook look) {
  if (look.right_aligned) {
    pugi::xml_node properties = paragraph.child("w:pPr");
    // The schema wants the paragraph's properties first.
    if (!properties) properties = paragraph.prepend_child("w:pPr");
    properties.append_child("w:jc").append_attribute("w:val").set_value("right");
  }
  const std::string safe = xml_safe_text(text);
  if (safe.empty()) return;
  pugi::xml_node run = paragraph.append_child("w:r");
  if (look.bold) run.append_child("w:rPr").append_child("w:b");
  for_each_run_piece(safe, [&run](RunPiece piece, std::string_view chunk) {
    if (piece == RunPiece::Text) {
      pugi::xml_node text_node = run.append_child("w:t");
      if (needs_preserved_space(chunk)) text_node.append_attribute("xml:space").set_value("preserve");
      text_node.append_child(pugi::node_pcdata).set_value(chunk.data(), chunk.size());
    } else {
      run.append_child(piece == RunPiece::Tab ? "w:tab" : "w:br");
    }
  });
}

void append_paragraph_markup(std::string& out, std::string_view text, TextLook look) {
  const std::string safe = xml_safe_text(text);
  const char* const properties = look.right_aligned ? "<w:pPr><w:jc w:val=\"right\"/></w:pPr>" : "";
  if (safe.empty()) {
    out += look.right_aligned ? std::string("<w:p>") + properties + "</w:p>" : std::string("<w:p/>");
    return;
  }
  out += "<w:p>";
  out += properties;
  out += look.bold ? "<w:r><w:rPr><w:b/></w:rPr>" : "<w:r>";
  for_each_run_piece(safe, [&out](RunPiece piece, std::string_view chunk) {
    if (piece == RunPiece::Text) {
      out += needs_preserved_space(chunk) ? "<w:t xml:space=\"preserve\">" : "<w:t>";
      append_escaped(out, chunk);
      out += "</w:t>";
    } else {
      out += piece == RunPiece::Tab ? "<w:tab/>" : "<w:br/>";
    }
  });
  out += "</w:r></w:p>";
}

}  // namespace punchtally
