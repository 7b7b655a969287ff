// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The summary window against the document: the same export's table read by
// python-docx, cell for cell, and the chart's bars against the table; and the
// room each of its panes gets when it opens.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QCoreApplication>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTableView>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/summary_window.h"
#include "document/docx_readback.h"
#include "document/export_to_word.h"
#include "hours/employee_hours.h"
#include "report/report_lines.h"
#include "report/report_parser.h"
#include "support/counted_hours.h"
#include "support/generated_report.h"

namespace punchtally::app_test {
namespace {

using nlohmann::json;

// The export of a generated report of the given number of punch lines.
std::shared_ptr<const ExportOutcome> generated_export(std::size_t punch_lines, const std::string& output) {
  PunchReportReader reader;
  for_each_report_line(test_support::generated_punch_report(punch_lines),
                       [&reader](std::string_view line, std::size_t number) { reader.add_line(line, number); });
  const PunchReportReader::Result parsed =
      std::move(reader).finish([](const std::string&) {}, [] { return std::vector<std::string>{}; });
  auto outcome = std::make_shared<ExportOutcome>(
      ExportOutcome{"03-04-2024",
                    "03-10-2024",
                    output,
                    make_summary_table(test_support::counted_hours(parsed.rows)),
                    {"line 9 looks like a punch but was not read: Doe, Mary Cook Tue 3/5/24 9:00 am 5:00 pm 8.00"}});
  export_to_word(outcome->table, outcome->start_date, outcome->end_date, output);
  return outcome;
}

json document_table(const std::string& path) {
  const json document = testing_support::read_docx(path);
  for (const json& block : document.at("blocks")) {
    if (block.at("kind") == "table") return block.at("rows");
  }
  return json::array();
}

json shown_table(const QAbstractItemModel& model) {
  json rows = json::array();
  json header = json::array();
  for (int column = 0; column < model.columnCount(); ++column) {
    header.push_back(model.headerData(column, Qt::Horizontal).toString().toStdString());
  }
  rows.push_back(header);
  for (int row = 0; row < model.rowCount(); ++row) {
    json cells = json::array();
    for (int column = 0; column < model.columnCount(); ++column) {
      cells.push_back(model.index(row, column).data().toString().toStdString());
    }
    rows.push_back(cells);
  }
  return rows;
}

// Each employee's four bucket values in the chart, by name.
std::map<std::string, std::vector<double>> chart_bars(const SummaryWindow& window, std::vector<std::string>& order) {
  const QChart* chart = window.findChild<QChartView*>()->chart();
  auto* series = qobject_cast<QHorizontalStackedBarSeries*>(chart->series().at(0));
  const auto* categories = qobject_cast<const QBarCategoryAxis*>(series->attachedAxes().at(0));
  std::map<std::string, std::vector<double>> bars;
  order.clear();
  for (int i = 0; i < categories->count(); ++i) {
    const std::string name = categories->at(i).toStdString();
    order.insert(order.begin(), name);
    for (const QBarSet* set : series->barSets()) {
      EXPECT_EQ(set->count(), categories->count());
      bars[name].push_back(set->at(i));
    }
  }
  return bars;
}

class SummaryWindowOfGeneratedReport : public ::testing::TestWithParam<std::size_t> {};

const QValueAxis* hour_axis(const SummaryWindow& window) {
  for (const QAbstractAxis* axis : window.findChild<QChartView*>()->chart()->axes(Qt::Horizontal)) {
    if (const auto* values = qobject_cast<const QValueAxis*>(axis)) return values;
  }
  return nullptr;
}

// 1, 2 or 5 times a power of ten, and a whole number.
bool is_round_step(double step) {
  if (step < 1 || step != std::floor(step)) return false;
  double power = 1;
  while (power * 10 <= step) power *= 10;
  const double leading = step / power;
  return leading == 1 || leading == 2 || leading == 5;
}

TEST_P(SummaryWindowOfGeneratedReport, TableEqualsTheDocumentAndTheBarsEqualTheTable) {
  testing_support::TemporaryFolder folder;
  const std::string output = (folder.path() / "summary.docx").string();
  const auto outcome = generated_export(GetParam(), output);
  SummaryWindow window(nullptr);
  window.show_export(outcome);
  window.show();

  const QTableView* table = window.findChild<QTableView*>();
  ASSERT_NE(table, nullptr);
  const json shown = shown_table(*table->model());
  EXPECT_EQ(shown, document_table(output));
  EXPECT_EQ(shown.back().at(0), "TOTAL");

  bool range_shown = false, output_shown = false;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    range_shown |= label->text() == "Date range: 03-04-2024 to 03-10-2024";
    output_shown |= label->text().toStdString() == "Output: " + output;
  }
  EXPECT_TRUE(range_shown);
  EXPECT_TRUE(output_shown);
  const QListWidget* findings = window.findChild<QListWidget*>();
  ASSERT_EQ(findings->count(), 1);
  EXPECT_EQ(findings->item(0)->text().toStdString(), outcome->findings.at(0));

  // Sorted by total hours, highest first: the totals row stays last and the
  // bars follow the table from the top.
  window.findChild<QTableView*>()->sortByColumn(5, Qt::DescendingOrder);
  const QAbstractItemModel& model = *table->model();
  std::vector<std::string> order;
  const auto bars = chart_bars(window, order);
  ASSERT_EQ(bars.size(), outcome->table.employees.size());
  ASSERT_EQ(model.rowCount(), static_cast<int>(order.size()) + 1);
  EXPECT_EQ(model.index(model.rowCount() - 1, 0).data().toString(), "TOTAL");
  for (int row = 0; row + 1 < model.rowCount(); ++row) {
    const std::string name = model.index(row, 0).data().toString().toStdString();
    EXPECT_EQ(order.at(static_cast<std::size_t>(row)), name);
    if (row > 0) {
      EXPECT_GE(model.index(row - 1, 5).data().toDouble(), model.index(row, 5).data().toDouble());
    }
    for (int bucket = 0; bucket < 4; ++bucket) {
      EXPECT_DOUBLE_EQ(bars.at(name).at(static_cast<std::size_t>(bucket)),
                       model.index(row, bucket + 1).data().toString().toDouble())
          << name;
    }
  }

  // The hour axis runs from 0 past the longest bar and the 40-hour line, in
  // whole steps of 1, 2 or 5 times a power of ten.
  const QValueAxis* axis = hour_axis(window);
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->min(), 0.0);
  EXPECT_GE(axis->max(), std::max(40.0, model.index(0, 5).data().toString().toDouble()));
  ASSERT_GE(axis->tickCount(), 2);
  const double step = axis->max() / (axis->tickCount() - 1);
  EXPECT_TRUE(is_round_step(step)) << step;
  EXPECT_EQ(axis->labelFormat(), "%.0f");
}

// One employee, a working week with overtime, and a page of employees.
INSTANTIATE_TEST_SUITE_P(Sizes, SummaryWindowOfGeneratedReport, ::testing::Values(1u, 7u, 60u, 400u));

EmployeeHours hours_of(std::int64_t regular, std::int64_t weekend, std::int64_t regular_ot, std::int64_t weekend_ot) {
  EmployeeHours hours;
  hours.regular = Amount::from_hundredths(regular);
  hours.weekend = Amount::from_hundredths(weekend);
  hours.regular_ot = Amount::from_hundredths(regular_ot);
  hours.weekend_ot = Amount::from_hundredths(weekend_ot);
  hours.total = hours.regular + hours.weekend + hours.regular_ot + hours.weekend_ot;
  return hours;
}

// The window and the document could agree on a wrong figure: a table with
// figures in all four buckets, shown and written, against its written-out
// values, and the findings as the export wrote them.
TEST(SummaryWindowOfAKnownTable, ShowsAndWritesTheFiguresOfAllFourBuckets) {
  testing_support::TemporaryFolder folder;
  const std::string output = (folder.path() / "summary.docx").string();
  EmployeeHoursSummary summary;
  summary["Roe, Pat"] = hours_of(4000, 0, 525, 1000);
  summary["Doe, Mary"] = hours_of(3200, 800, 150, 275);
  const std::string finding =
      "line 9 looks like a punch but was not read: Doe, Mary Cook Tue 3/5/24 9:00 am 5:00 pm 8.00";
  const auto outcome = std::make_shared<ExportOutcome>(
      ExportOutcome{"03-04-2024", "03-10-2024", output, make_summary_table(summary), {finding}});
  export_to_word(outcome->table, outcome->start_date, outcome->end_date, output);
  SummaryWindow window(nullptr);
  window.show_export(outcome);
  window.show();

  const json expected = {{"Name", "Regular", "Weekend", "Regular OT", "Weekend OT", "Total Hours"},
                         {"Doe, Mary", "32.00", "8.00", "1.50", "2.75", "44.25"},
                         {"Roe, Pat", "40.00", "0.00", "5.25", "10.00", "55.25"},
                         {"TOTAL", "72.00", "8.00", "6.75", "12.75", "99.50"}};
  EXPECT_EQ(shown_table(*window.findChild<QTableView*>()->model()), expected);
  EXPECT_EQ(document_table(output), expected);
  const QListWidget* findings = window.findChild<QListWidget*>();
  ASSERT_EQ(findings->count(), 1);
  EXPECT_EQ(findings->item(0)->text().toStdString(), finding);
}

// At the size it opens with, the table and the chart each get more of the
// height than the findings list, which holds a line or a few.
TEST(SummaryWindowPanes, TableAndChartOutgrowTheFindings) {
  testing_support::TemporaryFolder folder;
  SummaryWindow window(nullptr);
  window.show_export(generated_export(7, (folder.path() / "summary.docx").string()));
  window.show();
  QCoreApplication::processEvents();

  const int findings = window.findChild<QListWidget*>()->height();
  EXPECT_GT(window.findChild<QTableView*>()->height(), findings);
  EXPECT_GT(window.findChild<QScrollArea*>()->height(), findings);
}

}  // namespace
}  // namespace punchtally::app_test
