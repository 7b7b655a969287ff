// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "document/export_to_word.h"
#include "docx_readback.h"
#include "hours/employee_hours.h"
#include "hours/punch_row.h"
#include "support/counted_hours.h"

namespace punchtally {
namespace {

using nlohmann::json;
using testing_support::read_docx;
using testing_support::TemporaryFolder;
using testing_support::unzip_test;

// Exports punch rows to a document and compares what an independent reader finds in it with values
// written out by hand. Each test makes its rows with punch and passes them to export_and_read,
// which saves, reads back and checks the parts common to every summary: package, page, properties
// and the first four paragraphs. The test itself then checks only what follows from its rows, from
// the fifth block on, and that no other file was left where that matters.
const char* const WEEKEND_NOTE =
    "Weekend hours only count when actually worked from Friday 4:00 PM through Monday 7:00 AM.";

// The hours are passed as given and not worked out from the two times, so a test can let them
// differ.
PunchRow punch(const std::string& name, const std::string& day, const std::string& begin, const std::string& end,
               double hours) {
  return PunchRow{name, "Server", day, begin, end, hours, 0.0, ""};
}

// A local time as an independent formatter writes it.
std::string local_stamp(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  // The stamp takes 19 characters and the closing null, as in "03-04-2024 08:00:00".
  char text[32];
  std::strftime(text, sizeof text, "%m-%d-%Y %H:%M:%S", &local);
  return text;
}

// Whether the stamp names a second from first to last, however many seconds
// a loaded machine took between them.
bool stamped_between(const std::string& stamp, std::time_t first, std::time_t last) {
  // Both ends count: with first 100 and last 102, three stamps are tried.
  for (std::time_t moment = first; moment <= last; ++moment) {
    if (stamp == local_stamp(moment)) return true;
  }
  return false;
}

json paragraph(const std::string& style, const std::string& text) {
  return {{"kind", "paragraph"}, {"style", style}, {"text", text}};
}

// Exports, reads the file back and checks what every summary document shares:
// a sound package, the page set-up and the four opening paragraphs.
json export_and_read(const std::vector<PunchRow>& rows, const std::filesystem::path& path) {
  // Taken right around the export, so the document's stamp must name one of the seconds between
  // the two.
  const std::time_t before = std::time(nullptr);
  export_to_word(make_summary_table(test_support::counted_hours(rows)), "03-04-2024", "03-10-2024", path.string());
  const std::time_t after = std::time(nullptr);

  EXPECT_EQ(unzip_test(path), 0);
  json doc = read_docx(path);
  // The reader reports null here when it found no damaged member.
  EXPECT_EQ(doc["package"]["bad_member"], nullptr);
  EXPECT_EQ(doc["package"]["malformed_parts"], json::array());
  EXPECT_EQ(doc["package"]["cells_without_paragraph"], 0);
  // The unit is a twentieth of a point, 1440 to the inch: 8.5 by 11 inches with margins of one
  // inch. Between the margins remain 12240 - 2 * 1440 = 9360, which is also the sum of the column
  // widths, 2340 + 5 * 1404.
  EXPECT_EQ(doc["page"], json({{"width", 12240}, {"height", 15840}, {"margins", {1440, 1440, 1440, 1440}}}));
  EXPECT_EQ(doc["core"]["title"], "Employee Payroll Summary");
  EXPECT_EQ(doc["core"]["author"], "ROSNET Punchtally");
  EXPECT_NE(doc["core"]["created"], nullptr);

  const json& blocks = doc["blocks"];
  // The four opening paragraphs and at least one block after them. The function returns a value,
  // so the ASSERT macros cannot be used in it; at() throws if a block is missing.
  EXPECT_GE(blocks.size(), 5u);
  EXPECT_EQ(blocks.at(0), paragraph("Heading 1", "Employee Payroll Summary"));
  EXPECT_EQ(blocks.at(1), paragraph("Normal", "Date range: 03-04-2024 to 03-10-2024"));
  const std::string generated = blocks.at(2).at("text");
  EXPECT_EQ(generated.rfind("Generated: ", 0), 0u) << generated;
  EXPECT_TRUE(stamped_between(generated.substr(std::string("Generated: ").size()), before, after))
      << generated << ", made between " << local_stamp(before) << " and " << local_stamp(after);
  EXPECT_EQ(blocks.at(2).at("style"), "Normal");
  EXPECT_EQ(blocks.at(3), paragraph("Normal", WEEKEND_NOTE));
  return doc;
}

TEST(ExportToWord, WritesTheThreeEmployeeExampleOverAnOlderFile) {
  TemporaryFolder folder;
  const auto path = folder.path() / "summary.docx";
  // The export has to replace this file, and the listing at the end shows that one file remains.
  std::ofstream(path) << "an older file";
  // The rows are neither in order of name nor of day. Friday comes first for Worker, Two, yet its
  // hours must be counted after those of Monday to Thursday for the overtime to fall on the
  // weekend.
  const std::vector<PunchRow> rows{
      punch("Worker, Two", "Fri 03/08/24", "3:00 PM", "11:00 PM", 8.0),
      punch("Worker, Two", "Mon 03/04/24", "8:00 AM", "5:00 PM", 9.0),
      punch("Worker, Two", "Tue 03/05/24", "8:00 AM", "5:00 PM", 9.0),
      punch("Worker, Two", "Wed 03/06/24", "8:00 AM", "5:00 PM", 9.0),
      punch("Worker, Two", "Thu 03/07/24", "8:00 AM", "5:00 PM", 9.0),
      punch("Worker, Three", "Fri 03/08/24", "3:45 PM", "4:15 PM", 0.25),
      punch("Worker, One", "Fri 03/08/24", "2:00 PM", "10:00 PM", 8.0),
  };

  const json doc = export_and_read(rows, path);

  const json& blocks = doc["blocks"];
  // Four opening paragraphs, the table and the grand total.
  ASSERT_EQ(blocks.size(), 6u);
  const json& table = blocks[4];
  EXPECT_EQ(table["kind"], "table");
  EXPECT_EQ(table["style"], "Table Grid");
  // The name column holds a usual name on one line; the figures share the rest.
  EXPECT_EQ(table["column_widths"], json({2340, 1404, 1404, 1404, 1404, 1404}));
  // The header is marked as such, to repeat on each page; figures stand
  // flush right, and the totals row is bold under a double rule.
  EXPECT_EQ(table["header_rows"], 1);
  // The totals row shares this look, so it serves for the first and the last row alike.
  const json header_look = {"left+bold", "right+bold", "right+bold", "right+bold", "right+bold", "right+bold"};
  const json row_look = {"left", "right", "right", "right", "right", "right"};
  EXPECT_EQ(table["looks"], json({header_look, row_look, row_look, row_look, header_look}));
  const json no_rule = json::array({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
  // Only the last row has a rule of its own on top.
  EXPECT_EQ(table["top_rules"],
            json({no_rule, no_rule, no_rule, no_rule, {"double", "double", "double", "double", "double", "double"}}));
  EXPECT_EQ(doc["core"]["language"], "en-US");
  // Worker, Two has 36 hours by Thursday and one more before Friday 4:00 PM, so 37 regular. Of the
  // 7 after that, 3 fill the week up to 40 and 4 are weekend overtime. Worker, Three's 0.25 hours
  // are split in half at 4:00 PM, and each 0.125 is shown as 0.13. The row adds the rounded
  // figures to 0.26, and so the total is 8.00 + 0.26 + 44.00 = 52.26, not 52.25.
  EXPECT_EQ(table["rows"], json({
                               {"Name", "Regular", "Weekend", "Regular OT", "Weekend OT", "Total Hours"},
                               {"Worker, One", "2.00", "6.00", "0.00", "0.00", "8.00"},
                               {"Worker, Three", "0.13", "0.13", "0.00", "0.00", "0.26"},
                               {"Worker, Two", "37.00", "3.00", "0.00", "4.00", "44.00"},
                               {"TOTAL", "39.13", "9.13", "0.00", "4.00", "52.26"},
                           }));
  EXPECT_EQ(blocks[5], paragraph("Normal", "Verified Grand Total: 52.26 hours"));
  EXPECT_EQ(folder.listing(), "summary.docx");
}

TEST(ExportToWord, EmptyRowsGiveTheNoRowsSentenceAndNoTable) {
  TemporaryFolder folder;
  const json doc = export_and_read({}, folder.path() / "empty.docx");

  const json& blocks = doc["blocks"];
  // One block fewer than with rows: the sentence stands in place of both the table and the grand
  // total.
  ASSERT_EQ(blocks.size(), 5u);
  EXPECT_EQ(blocks[4], paragraph("Normal", "No employee rows were summarized."));
  EXPECT_EQ(folder.listing(), "empty.docx");
}

// Names come from a web page: markup characters, an emoji and a tab are kept,
// while characters that XML cannot hold are left out of the written name.
TEST(ExportToWord, WritesAwkwardNamesInCodePointOrder) {
  TemporaryFolder folder;
  // Byte 377 is never valid in UTF-8, and the three bytes in "NonChar" are U+FFFE, which XML
  // forbids. They are written in octal, which ends after three digits; a hexadecimal escape would
  // take in the C that follows.
  const std::vector<std::string> names{
      "abe",        "Zed & <Co> \"Q\" 'x'", "a\tb", "Emoji \xf0\x9f\x98\x80 Name", "Ctl\x01X",
      "Bad\377UTF", "Non\357\277\276Char",  "Zed",
  };
  std::vector<PunchRow> rows;
  rows.reserve(names.size());
  // One hour for each of the eight names, hence the 8.00 in the totals row.
  for (const auto& name : names) rows.push_back(punch(name, "Mon 03/04/24", "8:00 AM", "9:00 AM", 1.0));

  const json doc = export_and_read(rows, folder.path() / "names.docx");

  const json& blocks = doc["blocks"];
  ASSERT_EQ(blocks.size(), 6u);
  std::vector<std::string> written;
  for (const json& row : blocks[4]["rows"]) {
    written.push_back(row.at(0));
    // The header row has a title in its second column, not a figure.
    if (row.at(0) != "Name") {
      EXPECT_EQ(row.at(1), row.at(0) == "TOTAL" ? "8.00" : "1.00");
    }
  }
  // Capitals come before small letters, "Zed" before the longer name it begins, and "a\tb" before
  // "abe" because a tab is lower than b.
  EXPECT_EQ(written, (std::vector<std::string>{"Name", "BadUTF", "CtlX", "Emoji \xf0\x9f\x98\x80 Name", "NonChar",
                                               "Zed", "Zed & <Co> \"Q\" 'x'", "a\tb", "abe", "TOTAL"}));
  EXPECT_EQ(blocks[5], paragraph("Normal", "Verified Grand Total: 8.00 hours"));
}

}  // namespace
}  // namespace punchtally
