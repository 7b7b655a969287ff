// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/word_document.h"

#include <chrono>
#include <ctime>
#include <vector>

#include "document/atomic_file.h"
#include "document/default_template.h"
#include "document/document_error.h"
#include "document/word_styles.h"
#include "document/word_text.h"
#include "document/xml_text.h"
#include "document/zip_package.h"
#include "error/value_error.h"

namespace punchtally {
namespace {

// Builds a word-processing document by editing three XML parts of the built-in template. The
// constructor loads the parts and keeps handles to the body and its section; headings, paragraphs
// and tables then go in before that section, in the order of the calls. Rows added as finished
// markup stay outside the XML tree, in rows_markup_, with a comment in the tree to mark their
// place. Saving serializes the edited parts, puts the markup in, zips all parts and hands the
// bytes to the atomic file replacement.
std::unique_ptr<pugi::xml_document> load_template_part(const std::string& name) {
  for (const PackagePart& part : default_template()) {
    if (part.name != name) continue;
    auto xml = std::make_unique<pugi::xml_document>();
    // parse_declaration keeps the template's own XML declaration in the tree, so that saving
    // writes it back instead of pugixml's default one.
    const pugi::xml_parse_result parsed =
        xml->load_buffer(part.content.data(), part.content.size(), pugi::parse_default | pugi::parse_declaration);
    if (!parsed) throw DocumentError("The built-in template's " + name + " is broken: " + parsed.description());
    return xml;
  }
  throw DocumentError("The built-in template has no " + name);
}

// pugixml may hand over its output in several pieces, so each is appended.
struct StringWriter : pugi::xml_writer {
  std::string bytes;
  void write(const void* data, std::size_t size) override { bytes.append(static_cast<const char*>(data), size); }
};

std::string serialize(const pugi::xml_document& xml) {
  StringWriter writer;
  xml.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
  // bytes is a member of a local, which a plain return would copy.
  return std::move(writer.bytes);
}

// The document's XML with each comment that stands for rows added whole
// replaced by their markup.
std::string with_rows_markup(std::string xml, const std::vector<std::string>& rows_markup) {
  for (std::size_t index = 0; index < rows_markup.size(); ++index) {
    const std::string marker = "<!--" + rows_markup_marker(index) + "-->";
    const std::size_t at = xml.find(marker);
    // Raising here keeps a table from being saved without its rows.
    if (at == std::string::npos) throw DocumentError("The document lost the rows of a table");
    xml.replace(at, marker.size(), rows_markup[index]);
  }
  return xml;
}

// W3CDTF in UTC, the form that core properties hold.
std::string utc_now_w3cdtf() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  // Room for the 20 characters of a form such as 2026-01-05T09:30:00Z and the closing null.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// A missing node or attribute reads as 0 in pugixml, so a section without margins would give
// tables the full page width.
long attribute_twips(pugi::xml_node node, const char* name) { return node.attribute(name).as_int(); }

}  // namespace

WordDocument::WordDocument()
    : document_(load_template_part(DOCUMENT_PART)),
      styles_(load_template_part(STYLES_PART)),
      core_properties_(load_template_part(CORE_PROPERTIES_PART)),
      rows_markup_(std::make_unique<std::vector<std::string>>()),
      body_(document_->child("w:document").child("w:body")),
      section_(body_.child("w:sectPr")) {
  // Read once, so that the created and modified times agree.
  const std::string now = utc_now_w3cdtf();
  pugi::xml_node properties = core_properties_->child("cp:coreProperties");
  properties.child("dcterms:created").text().set(now.c_str());
  properties.child("dcterms:modified").text().set(now.c_str());
}

void WordDocument::set_title(std::string_view title) {
  core_properties_->child("cp:coreProperties").child("dc:title").text().set(xml_safe_text(title).c_str());
}

// The section properties must stay the body's last child, so each new block goes in just before
// them.
pugi::xml_node WordDocument::append_block(const char* name) { return body_.insert_child_before(name, section_); }

void WordDocument::add_heading(std::string_view text, int level) {
  // A paragraph refers to its style by id, so the id is looked up from the style's name, such as
  // "heading 1".
  const std::string id = style_id(*styles_, "paragraph", "heading " + std::to_string(level));
  pugi::xml_node paragraph = append_block("w:p");
  paragraph.append_child("w:pPr").append_child("w:pStyle").append_attribute("w:val").set_value(id.c_str());
  append_text_run(paragraph, text);
}

void WordDocument::add_paragraph(std::string_view text) { append_text_run(append_block("w:p"), text); }

WordTable WordDocument::add_table(std::size_t rows, std::size_t columns) {
  // Checked before the division by columns and before anything is added to the body.
  if (columns == 0) throw ValueError("A table needs at least one column");
  const pugi::xml_node margins = section_.child("w:pgMar");
  const long text_width = attribute_twips(section_.child("w:pgSz"), "w:w") - attribute_twips(margins, "w:left") -
                          attribute_twips(margins, "w:right");
  // US Letter with 1-inch margins leaves 12240 - 1440 - 1440 = 9360 twips. Six columns get 1560
  // each; seven get 1337, and the last 1338.
  const long column_width = text_width / static_cast<long>(columns);

  pugi::xml_node table = append_block("w:tbl");
  pugi::xml_node properties = table.append_child("w:tblPr");
  pugi::xml_node width = properties.append_child("w:tblW");
  width.append_attribute("w:w").set_value(text_width);
  width.append_attribute("w:type").set_value("dxa");
  // Fixed layout keeps the grid's widths instead of fitting columns to their text.
  properties.append_child("w:tblLayout").append_attribute("w:type").set_value("fixed");
  pugi::xml_node look = properties.append_child("w:tblLook");
  look.append_attribute("w:val").set_value("04A0");
  pugi::xml_node grid = table.append_child("w:tblGrid");
  for (std::size_t column = 0; column < columns; ++column) {
    // The last column takes what the even split leaves over.
    const bool last = column + 1 == columns;
    const long this_width = last ? text_width - column_width * static_cast<long>(columns - 1) : column_width;
    grid.append_child("w:gridCol").append_attribute("w:w").set_value(this_width);
  }
  WordTable handle(table, *styles_, *rows_markup_);
  for (std::size_t row = 0; row < rows; ++row) handle.add_row();
  return handle;
}

// Works on a copy of the template's parts and leaves the document as it is; parts other than the
// three edited ones go out unchanged.
void WordDocument::save(const std::string& path) const {
  std::vector<PackagePart> parts = default_template();
  for (PackagePart& part : parts) {
    if (part.name == DOCUMENT_PART) part.content = with_rows_markup(serialize(*document_), *rows_markup_);
    if (part.name == STYLES_PART) part.content = serialize(*styles_);
    if (part.name == CORE_PROPERTIES_PART) part.content = serialize(*core_properties_);
  }
  replace_file_atomically(path, zip_package(parts));
}

}  // namespace punchtally
