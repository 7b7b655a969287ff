// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/document_error.h"
#include "document/export_to_word.h"
#include "document/summary_csv.h"
#include "document/summary_table.h"
#include "docx_readback.h"

namespace punchtally {
namespace {

using nlohmann::json;
using testing_support::read_csv;
using testing_support::read_docx;
using testing_support::TemporaryFolder;

std::string file_text(const std::filesystem::path& path) {
  // Binary mode keeps the CR LF line ends as stored, so the result can be compared with
  // summary_csv directly.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A name as the document holds it, and the first field of its CSV row as a
// CSV reader gives it back.
struct NameCase {
  std::string name;
  std::string csv_field;
};

// A leading =, +, - or @ gains an apostrophe in the CSV; the last name has the same signs further
// in and must stay as it is.
const std::vector<NameCase> NAMES = {
    {"Plain, Ann", "Plain, Ann"},
    {"O\"Neil, \"Red\"", "O\"Neil, \"Red\""},
    {"Two\nLines", "Two\nLines"},
    {"Tab\tInside, Lee", "Tab\tInside, Lee"},
    {"=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")"},
    {"+1 555", "'+1 555"},
    {"-2+3", "'-2+3"},
    {"@SUM(A1)", "'@SUM(A1)"},
    {"Zoë, Åsa", "Zoë, Åsa"},
    {"Mid=Dash-Plus+At@", "Mid=Dash-Plus+At@"},
};

// The table the window's export would make: one employee per case with
// distinct figures, sorted, with exact totals.
SummaryTable table_of_names() {
  EmployeeHoursSummary summary;
  std::int64_t hundredths = 1;
  for (const NameCase& c : NAMES) {
    EmployeeHours& hours = summary[c.name];
    // The first name gets 4.00, 0.13, 1.25 and 0.50, in total 5.88. The remainders below make
    // overtime zero for some names, so zero cells are compared too.
    hours.regular = Amount::from_hundredths(hundredths * 400);
    hours.weekend = Amount::from_hundredths(hundredths * 13);
    hours.regular_ot = Amount::from_hundredths(hundredths % 3 * 125);
    hours.weekend_ot = Amount::from_hundredths(hundredths % 2 * 50);
    hours.total = hours.regular + hours.weekend + hours.regular_ot + hours.weekend_ot;
    ++hundredths;
  }
  return make_summary_table(summary);
}

TEST(SummaryCsv, ReadsBackAsTheDocumentsTableWithFormulaNamesMadeText) {
  const TemporaryFolder folder;
  const SummaryTable table = table_of_names();
  export_to_word(table, "03-04-2024", "03-10-2024", (folder.path() / "summary.docx").string());
  save_summary_csv(table, (folder.path() / "summary.csv").string());

  const json document = read_docx(folder.path() / "summary.docx");
  json document_rows;
  for (const json& block : document["blocks"]) {
    if (block["kind"] == "table") document_rows = block["rows"];
  }
  const json csv_rows = read_csv(folder.path() / "summary.csv");
  ASSERT_EQ(document_rows.size(), NAMES.size() + 2);
  ASSERT_EQ(csv_rows.size(), document_rows.size());
  for (std::size_t row = 0; row < csv_rows.size(); ++row) {
    json expected = document_rows[row];
    for (const NameCase& c : NAMES) {
      if (expected[0] == c.name) expected[0] = c.csv_field;
    }
    EXPECT_EQ(csv_rows[row], expected) << "row " << row;
  }
  // Both could agree on a wrong figure: the written-out values of a table
  // with figures in all four buckets. Plain, Ann has the first figures, and
  // the totals row sums the columns and the buckets.
  const json first_employee = {"Plain, Ann", "4.00", "0.13", "1.25", "0.50", "5.88"};
  const json totals = {"TOTAL", "220.00", "7.15", "12.50", "2.50", "242.15"};
  for (const json& rows : {document_rows, csv_rows}) {
    EXPECT_NE(std::find(rows.begin(), rows.end(), first_employee), rows.end());
    EXPECT_EQ(rows.back(), totals);
  }
}

TEST(SummaryCsv, WritesCrLfLinesAndQuotesOnlyWhereNeeded) {
  SummaryTable table;
  table.employees.push_back({"Doe, Jane", {{Amount::from_hundredths(750), {}, {}, {}}}, Amount::from_hundredths(750)});
  table.employees.push_back({"Roe =Pat", {{Amount::from_hundredths(5), {}, {}, {}}}, Amount::from_hundredths(5)});
  // A lone carriage return ends a line for many readers, as a line feed does.
  table.employees.push_back({"Lone\rReturn", {}, {}});
  table.employees.push_back({"Lone\nFeed", {}, {}});
  // A double quote needs the quotes without a comma as much as with one.
  table.employees.push_back({"Say \"Hi\" Lee", {}, {}});
  table.totals.buckets = {{Amount::from_hundredths(755), {}, {}, {}}};
  table.totals.total = Amount::from_hundredths(755);
  EXPECT_EQ(summary_csv(table),
            "Name,Regular,Weekend,Regular OT,Weekend OT,Total Hours\r\n"
            "\"Doe, Jane\",7.50,0.00,0.00,0.00,7.50\r\n"
            "Roe =Pat,0.05,0.00,0.00,0.00,0.05\r\n"
            "\"Lone\rReturn\",0.00,0.00,0.00,0.00,0.00\r\n"
            "\"Lone\nFeed\",0.00,0.00,0.00,0.00,0.00\r\n"
            "\"Say \"\"Hi\"\" Lee\",0.00,0.00,0.00,0.00,0.00\r\n"
            "TOTAL,7.55,0.00,0.00,0.00,7.55\r\n");
}

TEST(SummaryCsv, SavesAllOrNothingLikeTheDocument) {
  const TemporaryFolder folder;
  const std::filesystem::path taken = folder.path() / "taken.csv";
  // A folder standing at the output path makes the save fail; the listing then shows that no
  // temporary file stayed behind.
  std::filesystem::create_directory(taken);
  EXPECT_THROW(save_summary_csv(table_of_names(), taken.string()), DocumentError);
  EXPECT_EQ(folder.listing(), "taken.csv");

  const std::filesystem::path existing = folder.path() / "existing.csv";
  std::ofstream(existing) << "an earlier summary";
  save_summary_csv(table_of_names(), existing.string());
  EXPECT_EQ(file_text(existing), summary_csv(table_of_names()));
  EXPECT_EQ(folder.listing(), "existing.csv taken.csv");
}

}  // namespace
}  // namespace punchtally
