// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "document/word_document.h"
#include "docx_readback.h"
#include "error/value_error.h"

namespace punchtally {
namespace {

using nlohmann::json;
using testing_support::read_docx;
using testing_support::TemporaryFolder;

// Checks Word files by what ends up on disk and by what the document classes refuse. The first
// test writes a paragraph and a table, saves them into a temporary folder and reads the package
// back as JSON, so the save has to come before the reading. The second expects ValueError from
// calls that ask for something the new document does not have.
TEST(WordDocument, CellTextReplacesWhatTheCellHeldAndKeepsBlanksTabsAndBreaks) {
  TemporaryFolder folder;
  const auto path = folder.path() / "writer.docx";
  WordDocument document;
  document.add_paragraph("  two blanks each side  ");
  WordTable table = document.add_table(1, 3);
  table.row(0).cell(0).set_text("first");
  table.row(0).cell(0).set_text("second");
  table.row(0).cell(1).set_text("a\tb\nc\r\nd");
  table.add_row().cell(2).set_text("new row");
  document.save(path.string());

  const json doc = read_docx(path);
  ASSERT_EQ(doc["blocks"].size(), 2u);
  EXPECT_EQ(doc["blocks"][0]["text"], "  two blanks each side  ");
  EXPECT_EQ(doc["blocks"][1]["style"], "Normal Table");
  // The columns share the width equally: three of 3120 make 9360.
  EXPECT_EQ(doc["blocks"][1]["column_widths"], json({3120, 3120, 3120}));
  // The "\r\n" comes back as a single "\n", and the added row has all three cells although only
  // its last was set.
  EXPECT_EQ(doc["blocks"][1]["rows"], json({{"second", "a\tb\nc\nd", ""}, {"", "", "new row"}}));
  EXPECT_EQ(doc["package"]["cells_without_paragraph"], 0);
}

TEST(WordDocument, RefusesStylesAndPlacesTheTemplateDoesNotHave) {
  WordDocument document;
  EXPECT_THROW(document.add_heading("Second level", 2), ValueError);
  WordTable table = document.add_table(1, 2);
  EXPECT_THROW(table.set_style("Light Shading"), ValueError);
  // Indexes count from zero, so these are the first row and cell past the end.
  EXPECT_THROW(table.row(1), ValueError);
  EXPECT_THROW(table.row(0).cell(2), ValueError);
}

}  // namespace
}  // namespace punchtally
