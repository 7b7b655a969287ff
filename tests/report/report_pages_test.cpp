// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_pages.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "numbered_lines.h"
#include "report/finding_text.h"
#include "report/report_lines.h"

namespace punchtally {
namespace {

struct MarkerCase {
  const char* line;
  std::size_t page;  // 0: no marker
  std::size_t count;
};

TEST(PageMarker, ReadsThePageAndTheCountInAnyCaseWithOfOrASlash) {
  const MarkerCase cases[] = {
      {"Page 1 of 3", 1, 3},
      {"page 2 / 3", 2, 3},
      {"PAGE 3 OF 3", 3, 3},
      {"Page 1/3", 1, 3},
      {"Showing page 12 of 40 | Next", 12, 40},
      {"Page\t1\u00a0of\u00a03", 1, 3},
      {"Page 1 of 1", 1, 1},
      {"Page 4 of 3", 0, 0},
      {"Page 0 of 3", 0, 0},
      {"Homepage 1 of 3", 0, 0},
      {"Page 1 of3", 0, 0},
      {"Page1 of 3", 0, 0},
      {"Page 1 from 3", 0, 0},
      {"Page 1 of 3000000", 0, 0},
      {"Pages 1 of 3", 0, 0},
      {"Doe, Jane Page Boy Mon 3/4/24 6:00 AM 2:30 PM 8.50", 0, 0},
      {"", 0, 0},
  };
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<PageMarker> marker = find_page_marker({c.line});
    if (c.page == 0) {
      EXPECT_FALSE(marker.has_value());
    } else {
      ASSERT_TRUE(marker.has_value());
      EXPECT_EQ(marker->page, c.page);
      EXPECT_EQ(marker->count, c.count);
    }
  }
}

TEST(PageMarker, TheFirstMarkerOfTheLinesCounts) {
  const std::optional<PageMarker> marker =
      find_page_marker({"Report", "Page one of three", "Page 2 of 5", "Page 3 of 5"});
  ASSERT_TRUE(marker.has_value());
  EXPECT_EQ(marker->page, 2u);
}

// Pages are added as the reading of each page's text gives them.
void add_text(PagedReportLines& paged, const std::string& text) {
  std::vector<std::size_t> numbers;
  std::vector<std::string> lines = split_report_lines(text, &numbers);
  std::size_t last = 1;
  for (const char c : text) last += c == '\n' ? 1 : 0;
  paged.add_page(std::move(lines), std::move(numbers), last);
}

TEST(PagedReportLines, RepeatedHeadingsCountOnceAndLineNumbersRunOn) {
  const std::string header = "Employee Punch Report for 3/4/2024 - 3/10/2024";
  const std::string headings = "Employee Job Day Shift Begin Shift End Hours";
  PagedReportLines paged;
  add_text(paged, header + "\nPage 1 of 2\n" + headings + "\nA\n\nB\n");
  add_text(paged, header + "\nPage 2 of 2\n" + headings + "\nC\n");
  // As one text: the header and the headings once, the second page's
  // markers and lines after the first page's last line (7, its empty end).
  const std::vector<std::string> lines{header, "Page 1 of 2", headings, "A", "B", "Page 2 of 2", "C"};
  const std::vector<std::size_t> numbers{1, 2, 3, 4, 6, 8, 9};
  EXPECT_EQ(paged.lines(), lines);
  EXPECT_EQ(paged.line_numbers(), numbers);
}

// Generated reports cut into pages at random lines, each page repeating the
// heading lines: the pages read as the report with its headings once, and
// each line keeps the number it has in that text.
TEST(PagedReportLines, GeneratedPagesReadAsTheWholeReport) {
  std::mt19937 random(20240304);
  const std::string header = "Employee Punch Report for 3/4/2024 - 3/10/2024";
  const std::string headings = "Employee Job Day Shift Begin Shift End Hours";
  for (int round = 0; round < 50; ++round) {
    std::vector<std::string> body;
    const int length = 1 + static_cast<int>(random() % 60);
    for (int i = 0; i < length; ++i) body.push_back("Line " + std::to_string(round) + "-" + std::to_string(i));
    std::vector<std::string> whole{header, headings};
    PagedReportLines paged;
    // The pages' texts end without a line break, as the browser's text of
    // a page does, so that the lines of the whole text are numbered 1, 2, …
    std::string page = header + "\n" + headings;
    for (int i = 0; i < length; ++i) {
      page += "\n" + body[static_cast<std::size_t>(i)];
      whole.push_back(body[static_cast<std::size_t>(i)]);
      if (random() % 7 == 0 && i + 1 < length) {
        add_text(paged, page);
        page = header + "\n" + headings;
      }
    }
    add_text(paged, page);
    ASSERT_EQ(paged.lines(), whole);
    for (std::size_t i = 0; i < whole.size(); ++i) ASSERT_EQ(paged.line_numbers()[i], i + 1) << round;
  }
}

TEST(PagesNotRead, SaysWhichPagesWereReadAndComesFirstAmongTheFindings) {
  EXPECT_EQ(finding_text(PagesNotRead{1, 2, 3}), "only pages 1 to 2 of 3 were read");
  EXPECT_EQ(finding_text(PagesNotRead{1, 1, 4}), "only page 1 of 4 was read");
  ReportFindings findings;
  findings.unread_lines.push_back({3, "Doe, Jane Cook Mon 3/4/24 6:00 am 2:30 pm 8.50"});
  findings.pages_not_read = PagesNotRead{2, 3, 3};
  EXPECT_FALSE(findings.empty());
  const std::vector<std::string> texts = finding_texts(findings);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "only pages 2 to 3 of 3 were read");
}

}  // namespace
}  // namespace punchtally
