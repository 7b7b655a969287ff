// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result page as portals present it: in a report viewer's frame, in
// pages, drawn by a script after the page has loaded. Each design of the
// stand-in portal is read to the same rows and findings as the plain page,
// or, where the portal does not give the whole report, to a finding that
// says what was missed. One signed-in browser serves the suite.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "portal/result_rows.h"
#include "portal/signed_in_browser.h"
#include "report/finding_text.h"

namespace punchtally::test_support {
namespace {

// What an export read: each row as one line of its fields, the findings,
// and the message of a failure.
struct Reading {
  std::vector<std::string> rows;
  std::vector<std::string> findings;
  std::string error;
};

std::string row_text(const PunchRow& row) {
  return row.employee_name + " | " + row.crew_job + " | " + row.day + " | " + row.shift_begin + " | " + row.shift_end +
         " | " + std::to_string(row.hours) + " | " + std::to_string(row.decl_tips) + " | " + row.note;
}

class ResultDesigns : public SignedInBrowser {
 protected:
  static Reading export_design(const PortalVariants& variants) {
    open_criteria(variants);
    Reading reading;
    try {
      ResultPage page = run_export();
      const PunchReportReader::Result read = test_support::read_result_rows(
          *shared_automation, std::move(page), [](const std::string& line) { shared_log.push_back(line); });
      for (const PunchRow& row : read.rows) reading.rows.push_back(row_text(row));
      reading.findings = finding_texts(read.findings);
    } catch (const std::runtime_error& error) {
      reading.error = error.what();
    }
    return reading;
  }
};

struct DesignCase {
  const char* name;
  PortalVariants variants;
  // Log lines the reading must write, in this order.
  std::vector<std::string> logged;
};

TEST_F(ResultDesigns, EachDesignReadsAsThePlainPage) {
  const Reading plain = export_design({});
  ASSERT_EQ(plain.error, "");
  ASSERT_EQ(plain.rows.size(), 31u);
  ASSERT_EQ(plain.findings, std::vector<std::string>{});
  // Each case starts from the home tab alone, as the suite's tests do.
  TearDown();
  const std::vector<std::string> pages = {"Reading page 1 of 3...", "Reading page 2 of 3...", "Reading page 3 of 3..."};
  const DesignCase cases[] = {
      {"frame viewer", {.design = "frame"}, {}},
      {"frame viewer in a new tab", {.result = "new-tab", .design = "frame"}, {}},
      {"pages, rel=next", {.design = "pages-rel"}, pages},
      {"pages, a Next link, \"page 1 / 3\"", {.design = "pages-next"}, pages},
      {"pages, a › button, \"PAGE 1 OF 3\"", {.design = "pages-rsaquo"}, pages},
      {"pages, a » link, \"Page 1/3\"", {.design = "pages-raquo"}, pages},
      {"pages, a > link", {.design = "pages-gt"}, pages},
      {"pages shown in place by a Next button", {.design = "pages-in-page"}, pages},
      {"pages in a new tab", {.result = "new-tab", .design = "pages-rel"}, pages},
      {"drawn 3 s late", {.design = "late-3000"}, {}},
      {"drawn late in a new tab", {.result = "new-tab", .design = "late-1500"}, {}},
      {"drawn at once", {.design = "late-0"}, {}},
      // Farther apart than the settle time: the text ends in a block without
      // its total until the last chunk.
      {"drawn in chunks 700 ms apart", {.design = "late-500-apart-700"}, {}},
      // A clock that ticks holds up neither the watch nor the settle.
      {"drawn late under a session countdown", {.design = "ticking"}, {}},
  };
  for (const DesignCase& design : cases) {
    SCOPED_TRACE(design.name);
    shared_log.clear();
    const Reading read = export_design(design.variants);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.rows, plain.rows);
    EXPECT_EQ(read.findings, plain.findings);
    std::size_t at = 0;
    for (const std::string& line : design.logged) {
      at = log_index(line, at);
      EXPECT_LT(at, shared_log.size()) << "not logged in order: " << line;
    }
    TearDown();
  }
}

TEST_F(ResultDesigns, AFrameOfAnotherSiteIsNamedInTheLog) {
  const Reading read = export_design({.design = "frame"});
  ASSERT_EQ(read.error, "");
  const std::string foreign = "http://localhost:" + std::to_string(shared_portal->port()) + "/help";
  EXPECT_TRUE(logged("A frame of the result page could not be read, as it comes from another site: " + foreign))
      << testing::PrintToString(shared_log);
}

TEST_F(ResultDesigns, APageThatCannotBeReachedIsAFinding) {
  const Reading read = export_design({.design = "pages-broken"});
  ASSERT_EQ(read.error, "");
  ASSERT_FALSE(read.findings.empty());
  EXPECT_EQ(read.findings.front(), "only pages 1 to 2 of 3 were read");
  EXPECT_LT(read.rows.size(), 31u);
  EXPECT_FALSE(logged_starting_with("Could not reach page 3 of 3: ").empty()) << testing::PrintToString(shared_log);
}

TEST_F(ResultDesigns, AResultPageThatNeverShowsTheReportEndsInAMessage) {
  const Reading read = export_design({.design = "never-drawn"});
  EXPECT_EQ(read.error, "The portal showed the result page, but no report appeared on it within 20 s.");
}

}  // namespace
}  // namespace punchtally::test_support
