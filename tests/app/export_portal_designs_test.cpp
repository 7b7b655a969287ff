// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's export against the result page as portals present it (in a
// report viewer's frame, in pages, drawn late) and over one pay period after
// another: real chromium and chromedriver against the stand-in portal, the
// documents read back by python-docx.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/task_progress.h"
#include "narration/task_plans.h"
#include "support/plan_order.h"
#include "support/stand_in_portal_addresses.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

// The document's blocks as python-docx reads them, without the time stamp.
nlohmann::json document_blocks(const std::string& path) {
  const std::string command = std::string("/usr/bin/python3 ") + READ_DOCX_SCRIPT + " '" + path + "'";
  const std::unique_ptr<FILE, int (*)(FILE*)> reader(popen(command.c_str(), "r"), &pclose);
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, reader.get())) > 0;) output.append(buffer, n);
  const nlohmann::json document = nlohmann::json::parse(output);
  nlohmann::json blocks = nlohmann::json::array();
  for (const nlohmann::json& block : document.at("blocks")) {
    if (block.at("kind") == "paragraph" && block.at("text").get<std::string>().starts_with("Generated: ")) continue;
    blocks.push_back(block);
  }
  return blocks;
}

// The employees named in the document's table.
std::vector<std::string> employees(const nlohmann::json& blocks) {
  std::vector<std::string> names;
  for (const nlohmann::json& block : blocks) {
    if (block.at("kind") != "table") continue;
    for (const nlohmann::json& row : block.at("rows")) names.push_back(row.at(0).get<std::string>());
  }
  return names;
}

bool names(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Signs in to a stand-in portal of the variants, exports each range in turn
// in that one session, and returns the documents' blocks; a failed dialog, a
// task that does not end, or a step that leaves the task's plan fails the
// test.
struct Export {
  std::string start;
  std::string end;
};

class WindowSession {
 public:
  explicit WindowSession(const test_support::PortalVariants& variants)
      : window_(test_support::stand_in_portal_addresses(portal_, variants)) {
    QObject::connect(window_.window->findChild<TaskProgress*>(), &TaskProgress::step_begun,
                     [this](TaskStep step) { begun_.push_back(step); });
  }

  bool sign_in() {
    const bool ended = window_.sign_in_to_demo_portal();
    EXPECT_EQ(departure(SIGN_IN_STEPS), std::nullopt);
    return ended;
  }

  nlohmann::json export_range(const Export& range, const std::string& name) {
    const WindowFields inputs = window_.inputs();
    inputs.start_date_var.set(range.start);
    inputs.end_date_var.set(range.end);
    const std::string output = folder_.filePath(QString::fromStdString(name + ".docx")).toStdString();
    inputs.output_var.set(output);
    const std::size_t before = window_.dialogs.size();
    window_.button("3) Run Export")->click();
    EXPECT_TRUE(window_.wait_idle());
    EXPECT_EQ(departure(EXPORT_STEPS), std::nullopt) << window_.log_text();
    EXPECT_GT(window_.dialogs.size(), before) << window_.log_text();
    if (window_.dialogs.size() <= before) return nullptr;
    last_dialogs_.assign(window_.dialogs.begin() + static_cast<std::ptrdiff_t>(before), window_.dialogs.end());
    EXPECT_EQ(last_dialogs_.front().title, "Success") << window_.log_text();
    return document_blocks(output);
  }

  const std::vector<ShownDialog>& last_dialogs() const { return last_dialogs_; }
  std::string log_text() const { return window_.log_text(); }

 private:
  // Where the steps begun since the last call leave the plan of a task that
  // finished.
  std::optional<std::string> departure(std::span<const PlannedStep> plan) {
    return test_support::plan_departure(plan, std::exchange(begun_, {}), test_support::TaskEnd::Finished);
  }

  test_support::StandInPortal portal_;
  WindowUnderTest window_;
  std::vector<TaskStep> begun_;
  QTemporaryDir folder_;
  std::vector<ShownDialog> last_dialogs_;
};

const Export SAMPLE_WEEK{"03-04-2024", "03-10-2024"};

TEST(ExportThroughWindow, EachResultDesignWritesTheDocumentOfThePlainPage) {
  nlohmann::json plain;
  {
    WindowSession session({});
    ASSERT_TRUE(session.sign_in());
    plain = session.export_range(SAMPLE_WEEK, "plain");
    ASSERT_EQ(session.last_dialogs().size(), 1u) << session.log_text();
  }
  // The heading, the notes, the table and the grand total.
  ASSERT_GE(plain.size(), 4u) << plain.dump();
  for (const char* design : {"frame", "pages-rel", "late-3000"}) {
    SCOPED_TRACE(design);
    WindowSession session({.result = "new-tab", .design = design});
    ASSERT_TRUE(session.sign_in());
    EXPECT_EQ(session.export_range(SAMPLE_WEEK, design), plain);
    EXPECT_EQ(session.last_dialogs().size(), 1u) << session.log_text();
  }
}

TEST(ExportThroughWindow, AReportWithAPageNotReachedIsWrittenWithAWarning) {
  WindowSession session({.design = "pages-broken"});
  ASSERT_TRUE(session.sign_in());
  const nlohmann::json pages = session.export_range(SAMPLE_WEEK, "pages");
  EXPECT_FALSE(employees(pages).empty());
  ASSERT_EQ(session.last_dialogs().size(), 2u) << session.log_text();
  const ShownDialog& warning = session.last_dialogs()[1];
  EXPECT_EQ(warning.title, "Check the Report");
  EXPECT_TRUE(
      warning.text.starts_with("The document was written, but the report may hold hours that it does not count.\n\n"
                               "Pages of the report that were not read: 1\n"))
      << warning.text;
  EXPECT_NE(warning.text.find("\n- only pages 1 to 2 of 3 were read\n"), std::string::npos) << warning.text;
  EXPECT_NE(session.log_text().find("\nWARNING: only pages 1 to 2 of 3 were read\n"), std::string::npos)
      << session.log_text();
}

// The stand-in's report of a period leaves out one employee, picked by the
// period's week: Alvarez from the week of 03-04, Chen from the week of 03-18.
TEST(ExportThroughWindow, TwoPayPeriodsInOneSessionEachHoldTheirOwnFigures) {
  for (const char* result : {"new-tab", "same-tab"}) {
    SCOPED_TRACE(result);
    WindowSession session({.result = result, .periods = "own"});
    ASSERT_TRUE(session.sign_in());
    const nlohmann::json first = session.export_range({"03-04-2024", "03-17-2024"}, "first");
    const nlohmann::json second = session.export_range({"03-18-2024", "03-31-2024"}, "second");
    const nlohmann::json again = session.export_range({"03-04-2024", "03-17-2024"}, "again");
    EXPECT_FALSE(names(employees(first), "Alvarez, Maria"));
    EXPECT_TRUE(names(employees(first), "Chen, Lily"));
    EXPECT_TRUE(names(employees(second), "Alvarez, Maria"));
    EXPECT_FALSE(names(employees(second), "Chen, Lily"));
    EXPECT_EQ(again, first);
  }
}

}  // namespace
}  // namespace punchtally::app_test
