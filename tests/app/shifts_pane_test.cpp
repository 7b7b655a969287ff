// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The summary window's "Shifts" pane on a real window (offscreen): it opens on
// Enter or a double click on an employee's row and shows that employee's
// audit, the shift that passed 40 hours marked; "Show Summary" opens on the
// first employee whose per-week overtime differs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/shifts_pane.h"
#include "app/summary_window.h"
#include "hours/report_date.h"
#include "hours/shift_audit.h"
#include "report/report_lines.h"
#include "report/report_parser.h"

namespace punchtally::app_test {
namespace {

// Feeds punch report text through the reader and the hours audit, hands the outcome to a summary
// window, and checks what its panes show after a key press, a double click or a direct call. The
// text comes from a fixture or is built in the test, and export_of turns either into the outcome
// that show_export takes. Each test shows its export first, then finds widgets by type or object
// name and table rows by their first cell. The enumerators number the shifts tree's columns from
// 0, so their order must match the tree's.
enum Column { LINE, SHIFT, CLOCKED, REPORTED, RUNNING, REGULAR, WEEKEND, REGULAR_OT, WEEKEND_OT };

// The directory macro must expand to a string literal, since it is joined to the file name at
// compile time. Binary mode keeps line ends as stored, and a file that cannot be opened gives an
// empty string here, not an error.
std::string small_report() {
  std::ifstream in(PARSER_FIXTURE_DIR "/small_report.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The export of the report as the window's export makes it.
std::shared_ptr<const ExportOutcome> export_of(const std::string& report, const std::string& start,
                                               const std::string& end) {
  PunchReportReader reader;
  for_each_report_line(report, [&reader](std::string_view line, std::size_t number) { reader.add_line(line, number); });
  // finish is called on an rvalue, so the reader is spent afterwards. Of the two callbacks, the
  // first drops the text it gets and the second returns an empty list.
  PunchReportReader::Result parsed =
      std::move(reader).finish([](const std::string&) {}, [] { return std::vector<std::string>{}; });
  // The audit reads the rows, so it must run before they are moved out below. start must be a date
  // that report_day can read, because the result is dereferenced at once.
  HoursAudit audit = audit_employee_hours(parsed.rows, RowShifts(parsed.rows), *report_day(start));
  SummaryTable table = make_summary_table(summary_of(audit));
  // The table is already computed from the audit, so both can be moved in. The empty braces leave
  // the findings list empty.
  return std::make_shared<ExportOutcome>(ExportOutcome{start,
                                                       end,
                                                       "/tmp/summary.docx",
                                                       std::move(table),
                                                       {},
                                                       std::move(audit),
                                                       std::move(parsed.rows),
                                                       std::move(parsed.line_numbers)});
}

// Compares the first column's text in the model's current row order and returns the first match.
// Without a match the index is invalid, which callers can test with isValid.
QModelIndex row_of(const QTableView& table, const QString& name) {
  const QAbstractItemModel& model = *table.model();
  for (int row = 0; row < model.rowCount(); ++row) {
    if (model.index(row, 0).data().toString() == name) return model.index(row, 0);
  }
  return {};
}

// Gathers all nine cells in column order, so one comparison covers a whole row and a failure
// prints every cell.
QStringList texts(const QTreeWidgetItem& item) {
  QStringList shown;
  for (int column = LINE; column <= WEEKEND_OT; ++column) shown << item.text(column);
  return shown;
}

TEST(ShiftsPane, OpensOnEnterAndShowsTheShiftThatPassed40Hours) {
  SummaryWindow window(nullptr);
  window.show_export(export_of(small_report(), "03-04-2024", "03-10-2024"));
  window.show();
  auto* panes = window.findChild<QTabWidget*>();
  ASSERT_NE(panes, nullptr);
  EXPECT_EQ(panes->currentIndex(), 0);

  auto* table = window.findChild<QTableView*>();
  const QModelIndex two = row_of(*table, "Worker, Two");
  ASSERT_TRUE(two.isValid());
  // Enter acts on the table's current row, so the row is made current before the key is sent.
  table->setFocus();
  table->setCurrentIndex(two);
  QTest::keyClick(table, Qt::Key_Return);

  ASSERT_EQ(panes->tabText(panes->currentIndex()), "Shifts");
  auto* pane = qobject_cast<ShiftsPane*>(panes->currentWidget());
  // The cast gives null when the current page is of another type, so this stops the test before
  // the pane is used.
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->isVisible());
  EXPECT_EQ(pane->findChild<QLabel*>("heading")->text(), "Shifts of Worker, Two");
  const auto* shifts = pane->findChild<QTreeWidget*>("shifts");
  ASSERT_NE(shifts, nullptr);
  // Monday to Thursday, Friday, and the document's figures.
  ASSERT_EQ(shifts->topLevelItemCount(), 6);
  EXPECT_EQ(texts(*shifts->topLevelItem(0)), (QStringList{"3", "Mon 3/4/24 8:00 AM to 5:00 PM", "9.00", "9.00",
                                                          "0.00 to 9.00", "9.00", "0.00", "0.00", "0.00"}));
  // Friday 8 March from 15:00: one weekday hour to 37, then the weekend
  // window; 3 more hours reach 40 at 19:00, the last 4 are overtime.
  const QTreeWidgetItem& friday = *shifts->topLevelItem(4);
  // Four days of 9 hours put the running total at 36 before this shift, and its 8 hours end at 44.
  // The split 1.00 + 3.00 + 4.00 adds up to the same 8.
  EXPECT_EQ(texts(friday), (QStringList{"8", "Fri 3/8/24 3:00 PM to 11:00 PM", "8.00", "8.00", "36.00 to 44.00", "1.00",
                                        "3.00", "0.00", "4.00"}));
  EXPECT_TRUE(friday.font(SHIFT).bold());
  // One child for each side of the 16:00 boundary, and a third for the note about the 40 hours.
  ASSERT_EQ(friday.childCount(), 3);
  EXPECT_EQ(texts(*friday.child(0)), (QStringList{"", "weekday Fri 03/08 15:00 to 16:00, 60 min", "1.00", "1.00",
                                                  "36.00 to 37.00", "1.00", "0.00", "0.00", "0.00"}));
  // 420 minutes are 7 hours: 37 + 3 reaches 40, and the other 4 go to weekend overtime, not
  // regular overtime.
  EXPECT_EQ(texts(*friday.child(1)), (QStringList{"", "weekend Fri 03/08 16:00 to 23:00, 420 min", "7.00", "7.00",
                                                  "37.00 to 44.00", "0.00", "3.00", "0.00", "4.00"}));
  EXPECT_TRUE(friday.child(1)->font(SHIFT).bold());
  EXPECT_EQ(friday.child(2)->text(LINE), "40 hours passed at Fri 03/08 19:00: every hour from there on is overtime");
  // The note sits in the first column and has to span the row, or it would be confined to the
  // narrow line-number column.
  EXPECT_TRUE(friday.child(2)->isFirstColumnSpanned());
  // Thursday ends at exactly 36 hours, so it must not carry the mark.
  EXPECT_FALSE(shifts->topLevelItem(3)->font(SHIFT).bold());
  // The closing row sums the shifts: 36 + 1 = 37 regular hours, 3 weekend and 4 weekend overtime,
  // 44 in all.
  EXPECT_EQ(texts(*shifts->topLevelItem(5)),
            (QStringList{"", "Figures in the document", "", "", "44.00", "37.00", "3.00", "0.00", "4.00"}));
  const auto* weeks = pane->findChild<QTreeWidget*>("weeks");
  ASSERT_EQ(weeks->topLevelItemCount(), 1);
  EXPECT_EQ(weeks->topLevelItem(0)->text(0), "03-04-2024 to 03-10-2024");
  // With a single week in the range, the weekly overtime equals the document's: 44 - 40 = 4.
  EXPECT_EQ(weeks->topLevelItem(0)->text(2), "4.00");
}

TEST(ShiftsPane, OpensOnADoubleClickAndNotForTheTotals) {
  SummaryWindow window(nullptr);
  window.show_export(export_of(small_report(), "03-04-2024", "03-10-2024"));
  window.show();
  auto* panes = window.findChild<QTabWidget*>();
  auto* table = window.findChild<QTableView*>();
  const QModelIndex totals = row_of(*table, "TOTAL");
  // Item views take mouse events on their viewport, and visualRect is in viewport coordinates, so
  // the events go there and not to the table itself.
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(totals).center());
  EXPECT_EQ(panes->currentIndex(), 0);
  const QModelIndex three = row_of(*table, "Worker, Three");
  const QPoint at = table->visualRect(three).center();
  // Qt's item views treat a double click on a cell other than the last pressed one as a plain
  // press. The single click makes this cell the pressed one first.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
  ASSERT_EQ(panes->tabText(panes->currentIndex()), "Shifts");
  EXPECT_EQ(panes->currentWidget()->findChild<QLabel*>("heading")->text(), "Shifts of Worker, Three");
}

TEST(ShiftsPane, ShowSummaryOpensOnTheFirstEmployeeWithAPerWeekDifference) {
  // Abbot stays under 40 hours; Lee and Smith pass 40 only over the range.
  std::string report = "Employee Punch Report for 3/4/2024 to 3/17/2024\n";
  // Smith precedes Lee in the report, yet Lee is expected below, so the first employee is not
  // decided by report order.
  for (const char* name : {"Smith, James", "Lee, Kim", "Abbot, Al"}) {
    const bool long_days = std::string(name) != "Abbot, Al";
    // Three days fall in the first week and two in the second. At 10 hours a day that is 30 and
    // 20, neither above 40, but 50 over the range; Abbot has 5 hours in all.
    for (const char* day : {"Mon 3/4/24", "Tue 3/5/24", "Wed 3/6/24", "Mon 3/11/24", "Tue 3/12/24"}) {
      report +=
          std::string(name) + " Cook " + day + (long_days ? " 8:00 AM 6:00 PM 10.00\n" : " 8:00 AM 9:00 AM 1.00\n");
    }
  }
  SummaryWindow window(nullptr);
  window.show_export(export_of(report, "03-04-2024", "03-17-2024"));
  window.show();
  auto* panes = window.findChild<QTabWidget*>();
  // Showing the export alone leaves the summary in front; the call below is what changes the pane.
  EXPECT_EQ(panes->currentIndex(), 0);
  window.open_on_first_difference();
  ASSERT_EQ(panes->tabText(panes->currentIndex()), "Shifts");
  EXPECT_EQ(panes->currentWidget()->findChild<QLabel*>("heading")->text(), "Shifts of Lee, Kim");
  // The table's current row has to move along with the pane, so both point at the same employee.
  EXPECT_EQ(window.findChild<QTableView*>()->currentIndex().data().toString(), "Lee, Kim");
  const auto* weeks = panes->currentWidget()->findChild<QTreeWidget*>("weeks");
  ASSERT_EQ(weeks->topLevelItemCount(), 2);
  EXPECT_EQ(weeks->topLevelItem(1)->text(0), "03-11-2024 to 03-17-2024");
  // The second week holds the 11th and 12th, 10 hours each.
  EXPECT_EQ(weeks->topLevelItem(1)->text(1), "20.00");
  EXPECT_EQ(panes->currentWidget()->findChild<QLabel*>("overtime")->text(),
            "Lee, Kim: 0.00 h overtime under a per-week rule, 10.00 h in this document.");

  // An export without a difference opens on the summary.
  window.show_export(export_of(small_report(), "03-04-2024", "03-10-2024"));
  // The window still stands on Lee's shifts from the export before, so this also checks that it
  // returns to the first pane. The small report covers one week, where both ways of counting
  // agree.
  window.open_on_first_difference();
  EXPECT_EQ(panes->currentIndex(), 0);
}

}  // namespace
}  // namespace punchtally::app_test
