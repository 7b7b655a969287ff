// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shifts_pane.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <chrono>
#include <string>
#include <vector>

#include "app/overtime_background.h"
#include "app/shown_text.h"
#include "document/summary_columns.h"
#include "hours/date_forms.h"
#include "hours/employee_hours.h"
#include "hours/hour_bucket.h"

namespace punchtally {
namespace {

// Shows how one employee's hours were counted: a tree of shifts, segments and overtime crossings,
// a list of 7-day weeks, and a note on the overtime. show_employee clears the pane, finds the
// employee in the export's audit, keeps a share of the export and fills the parts from it. The
// shift tree joins each audited shift to its report row, while the lines named as the document's
// come straight from EmployeeHours. These values are column positions in the shift tree, so the
// constructor's titles must follow the same order.
enum Column : int {
  LINE,
  SHIFT,
  CLOCKED,
  REPORTED,
  RUNNING,
  BUCKETS,
  // The buckets take one column each from BUCKETS on, so a longer HOUR_BUCKETS moves the tips and
  // the note to the right without a change here.
  TIPS = BUCKETS + static_cast<int>(HOUR_BUCKETS.size()),
  NOTE,
  COLUMNS
};

// The pane's column of a bucket's hours.
int column_of(HourBucket bucket) { return BUCKETS + static_cast<int>(bucket); }

const QColor SKIPPED_TEXT(128, 128, 128);

// The panes' first heights: the shifts get most of the room.
constexpr int SHIFTS_PIXELS = 420;
constexpr int WEEKS_PIXELS = 140;

QString text_of(const std::string& text) { return shown_text(text); }

// Shifts, segments, weeks and tips all turn their hours into text here, so that they share one
// form.
QString hours_text(double hours) { return text_of(q2(hours).to_string()); }

QString running_text(double before, double after) { return hours_text(before) + " to " + hours_text(after); }

QString shown_moment(DateTime moment) { return text_of(moment_text(moment)); }

void set_buckets(QTreeWidgetItem& item, const PerBucket<double>& buckets) {
  for (const HourBucket bucket : HOUR_BUCKETS) item.setText(column_of(bucket), hours_text(buckets[bucket]));
}

// An item keeps its background and font per column, so each column is set. Marking the same item
// twice changes nothing.
void mark_crossing(QTreeWidgetItem& item) {
  QFont bold;
  bold.setBold(true);
  for (int column = 0; column < COLUMNS; ++column) {
    item.setBackground(column, QBrush(OVERTIME_BACKGROUND));
    item.setFont(column, bold);
  }
}

void align_figures(QTreeWidgetItem& item) {
  for (int column = CLOCKED; column < NOTE; ++column) {
    // The running total is left out because it holds a range or words, not a single figure to line
    // up.
    if (column != RUNNING) item.setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  }
}

QTreeWidget* new_tree(QWidget* parent, const QStringList& titles) {
  auto* tree = new QTreeWidget(parent);
  tree->setColumnCount(static_cast<int>(titles.size()));
  tree->setHeaderLabels(titles);
  tree->setUniformRowHeights(true);
  tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree->header()->setStretchLastSection(true);
  return tree;
}

// The result points into outcome and is valid only while that export lives. The first employee of
// that name is taken; null means that there is none.
const EmployeeAudit* employee_of(const ExportOutcome& outcome, const std::string& name) {
  for (const EmployeeAudit& employee : outcome.audit.employees) {
    if (employee.name == name) return &employee;
  }
  return nullptr;
}

// The employee's figures under the document's column titles.
QString figures_text(const EmployeeHours& figures) {
  std::string text = "In the document:";
  const char* separator = " ";
  for (const SummaryColumn& column : SUMMARY_COLUMNS) {
    if (column.field == ColumnField::Name) continue;
    // A column that is neither the name nor a bucket is taken to be the total, so a new kind of
    // column would show the total until it gets its own case.
    const Amount figure = column.field == ColumnField::Bucket ? figures.in(column.bucket) : figures.total;
    text += separator + std::string(column.title) + " " + figure.to_string();
    // The first figure follows the colon after a blank, and the later ones follow a comma.
    separator = ", ";
  }
  return text_of(text + ".");
}

// The shift's own line, without the running total and the buckets, which
// depend on whether the shift was skipped.
QTreeWidgetItem* shift_item(const PunchRow& row, std::size_t line_number, const ShiftAudit& shift) {
  // Made without a parent: the item belongs to no tree until show_shifts adds it.
  auto* item = new QTreeWidgetItem;
  item->setText(LINE, QString::number(line_number));
  item->setText(SHIFT, text_of(row.day + " " + row.shift_begin + " to " + row.shift_end));
  item->setText(CLOCKED, hours_text(shift.clocked_hours));
  item->setText(REPORTED, hours_text(shift.reported_hours));
  // Without declared tips the cell stays blank instead of showing a zero.
  if (row.decl_tips != 0.0) item->setText(TIPS, hours_text(row.decl_tips));
  item->setText(NOTE, text_of(row.note));
  align_figures(*item);
  return item;
}

// Used in place of add_segments, so a skipped shift has blank bucket columns and no lines below
// it.
void mark_skipped(QTreeWidgetItem& item) {
  item.setText(RUNNING, "skipped: 0 hours");
  for (int column = 0; column < COLUMNS; ++column) item.setForeground(column, QBrush(SKIPPED_TEXT));
}

void add_segment(QTreeWidgetItem& item, const SegmentAudit& segment, const PerBucket<double>& buckets) {
  auto* part = new QTreeWidgetItem(&item);
  // Whole minutes from a difference in seconds: 27000 seconds give 450 minutes, shown as 7.5 hours
  // in the clocked column.
  const auto minutes = (segment.end - segment.start).count() / 60;
  // The end's day only when it is not the start's.
  const QString end =
      std::chrono::floor<std::chrono::days>(segment.end) == std::chrono::floor<std::chrono::days>(segment.start)
          ? shown_moment(segment.end).section(' ', 2)
          : shown_moment(segment.end);
  // The first arg call fills %1 to %3 in one pass; the next takes the lowest marker left, %4, for
  // the minutes.
  part->setText(SHIFT, QString("%1 %2 to %3, %4 min")
                           .arg(segment.weekend ? "weekend" : "weekday", shown_moment(segment.start), end)
                           .arg(minutes));
  part->setText(CLOCKED, hours_text(static_cast<double>(minutes) / 60.0));
  // These are the hours that the audit gave the segment, while the clocked column is worked out
  // from its start and end, so the two need not agree.
  part->setText(REPORTED, hours_text(segment.hours));
  part->setText(RUNNING, running_text(segment.running_before, segment.running_after()));
  set_buckets(*part, buckets);
  align_figures(*part);
  if (segment.overtime_from) mark_crossing(*part);
}

// The line under the segment where the running total passed the threshold; it
// is spanned across the row only once the items are in the tree.
QTreeWidgetItem* add_crossing(QTreeWidgetItem& item, DateTime overtime_from) {
  // The shift's own line is marked too, so that the crossing can still be seen when its segments
  // are folded away.
  mark_crossing(item);
  auto* crossing = new QTreeWidgetItem(&item);
  crossing->setText(LINE, ShiftsPane::crossing_text(overtime_from));
  mark_crossing(*crossing);
  return crossing;
}

// The shift's segments under its line, and the shift's buckets as their sums.
void add_segments(QTreeWidgetItem& item, const EmployeeAudit& employee, const ShiftAudit& shift,
                  std::vector<QTreeWidgetItem*>& crossings) {
  // The shift's running total spans all its segments; each segment's line shows its own part of
  // the way.
  item.setText(RUNNING, running_text(shift.running_before, shift.running_after));
  PerBucket<double> sums{};
  for (std::size_t i = 0; i < shift.segment_count; ++i) {
    // A shift owns a run of the employee's segments: with first_segment 4 and segment_count 2 it
    // reads segments 4 and 5. A run past the end throws.
    const SegmentAudit& segment = employee.segments.at(shift.first_segment + i);
    const PerBucket<double> buckets = segment.buckets();
    for (const HourBucket bucket : HOUR_BUCKETS) sums[bucket] += buckets[bucket];
    add_segment(item, segment, buckets);
    // Added right after its segment, so that the crossing's line lands directly below it. The
    // pointer is kept for the spanning in show_shifts.
    if (segment.overtime_from) crossings.push_back(add_crossing(item, *segment.overtime_from));
  }
  set_buckets(item, sums);
}

// The last line repeats the employee's document figures and does not add up the lines above it.
QTreeWidgetItem* total_item(const EmployeeHours& figures) {
  auto* total = new QTreeWidgetItem;
  total->setText(SHIFT, "Figures in the document");
  total->setText(RUNNING, text_of(figures.total.to_string()));
  for (const HourBucket bucket : HOUR_BUCKETS)
    total->setText(column_of(bucket), text_of(figures.in(bucket).to_string()));
  align_figures(*total);
  QFont bold = total->font(SHIFT);
  bold.setBold(true);
  for (int column = 0; column < COLUMNS; ++column) total->setFont(column, bold);
  return total;
}

void fill_weeks(QTreeWidget& weeks, const EmployeeAudit& employee) {
  for (const WeekAudit& week : employee.weeks) {
    auto* item = new QTreeWidgetItem(&weeks);
    // Both days are part of the week, hence 6 and not 7: a week that starts on the 1st ends on the
    // 7th.
    item->setText(0, text_of(report_date_text(week.first_day) + " to " +
                             report_date_text(week.first_day + std::chrono::days(6))));
    item->setText(1, hours_text(week.hours));
    item->setText(2, text_of(week.overtime().to_string()));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  }
}

// Bold when a per-week rule would give other overtime, so the difference
// is not missed.
void show_overtime_note(QLabel& overtime, const EmployeeAudit& employee) {
  overtime.setText(employee.overtime_differs() ? text_of(per_week_note(employee))
                                               : text_of("Overtime: " + employee.document_overtime().to_string() +
                                                         " h in this document, the same under a per-week rule."));
  // The label is reused for the next employee, and clear() empties only its text, so the weight is
  // set both ways.
  QFont note_font = overtime.font();
  note_font.setBold(employee.overtime_differs());
  overtime.setFont(note_font);
}

}  // namespace

QString ShiftsPane::crossing_text(DateTime moment) {
  return text_of(overtime_threshold_words()) + " passed at " + shown_moment(moment) +
         ": every hour from there on is overtime";
}

// Builds the widgets once, each owned by its Qt parent. show_employee and clear() later change
// only their contents, and the closing clear() puts up the opening hint.
ShiftsPane::ShiftsPane(QWidget* parent) : QWidget(parent) {
  setAccessibleName("Shifts");
  setAccessibleDescription("How the chosen employee's figures were counted, and each 7-day week's hours.");
  auto* column = new QVBoxLayout(this);
  heading_ = new QLabel(this);
  heading_->setObjectName("heading");
  // The heading carries a name from the report; as plain text, markup characters in it are shown
  // and not interpreted.
  heading_->setTextFormat(Qt::PlainText);
  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);
  figures_ = new QLabel(this);
  figures_->setTextFormat(Qt::PlainText);
  figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(heading_);
  column->addWidget(figures_);

  auto* split = new QSplitter(Qt::Vertical, this);
  QStringList shift_titles{"Line", "Shift", "Clocked", "Reported", "Running total"};
  // Titles follow the order of HOUR_BUCKETS while column_of uses the bucket's value, so the two
  // must agree or figures would stand under the wrong title.
  for (const HourBucket bucket : HOUR_BUCKETS) shift_titles << bucket_column(bucket).title;
  shift_titles << "Tips"
               << "Note";
  shifts_ = new_tree(split, shift_titles);
  shifts_->setObjectName("shifts");
  shifts_->setAccessibleName("Shifts");
  shifts_->setAccessibleDescription(
      text_of("The employee's report lines, each with its segments below it; the row where the running total passed " +
              overtime_threshold_words() + ", and the figures in the document at the end."));
  split->addWidget(shifts_);
  auto* weeks_box = new QWidget(split);
  auto* weeks_column = new QVBoxLayout(weeks_box);
  weeks_column->setContentsMargins(0, 0, 0, 0);
  auto* weeks_title = new QLabel("Each 7-day &week from the start date", weeks_box);
  weeks_column->addWidget(weeks_title);
  weeks_ = new_tree(weeks_box, {"Week", "Hours", "Overtime, per-week rule"});
  // The & in the title makes W its accelerator, which moves the focus to this list.
  weeks_title->setBuddy(weeks_);
  weeks_->setAccessibleName("Each 7-day week from the start date");
  weeks_->setObjectName("weeks");
  weeks_->setRootIsDecorated(false);
  // Undoes what new_tree set, so that the right-aligned overtime stays near its title instead of
  // moving to the far edge.
  weeks_->header()->setStretchLastSection(false);
  weeks_column->addWidget(weeks_);
  overtime_ = new QLabel(weeks_box);
  overtime_->setObjectName("overtime");
  overtime_->setTextFormat(Qt::PlainText);
  overtime_->setWordWrap(true);
  overtime_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  weeks_column->addWidget(overtime_);
  split->addWidget(weeks_box);
  // The splitter shares out its real height in proportion to these sizes, here 3 to 1.
  split->setSizes({SHIFTS_PIXELS, WEEKS_PIXELS});
  column->addWidget(split, 1);
  clear();
}

// Lets go of the export and deletes the trees' items; their column titles stay.
void ShiftsPane::clear() {
  outcome_.reset();
  heading_->setText("Shifts: double-click an employee in the summary, or choose one and press Enter.");
  figures_->clear();
  shifts_->clear();
  weeks_->clear();
  overtime_->clear();
}

// The outcome must not be null. For a name that the audit does not hold, the pane stays cleared
// with its opening hint.
void ShiftsPane::show_employee(std::shared_ptr<const ExportOutcome> outcome, const std::string& name) {
  clear();
  const EmployeeAudit* employee = employee_of(*outcome, name);
  if (employee == nullptr) return;
  // The export itself does not move, so employee still points into it. This must come before
  // show_shifts, which reads the rows through outcome_.
  outcome_ = std::move(outcome);
  heading_->setText(text_of("Shifts of " + name));
  figures_->setText(figures_text(employee->hours));
  show_shifts(*employee);
  fill_weeks(*weeks_, *employee);
  show_overtime_note(*overtime_, *employee);
}

void ShiftsPane::show_shifts(const EmployeeAudit& employee) {
  QList<QTreeWidgetItem*> items;
  std::vector<QTreeWidgetItem*> crossings;
  items.reserve(static_cast<qsizetype>(employee.shifts.size()) + 1);
  for (const ShiftAudit& shift : employee.shifts) {
    // One index serves both lists, so rows and line_numbers must run in parallel; at() throws if
    // either is too short.
    QTreeWidgetItem* item = shift_item(outcome_->rows.at(shift.row), outcome_->line_numbers.at(shift.row), shift);
    items.push_back(item);
    if (shift.skipped) {
      mark_skipped(*item);
    } else {
      add_segments(*item, employee, shift, crossings);
    }
  }
  items.push_back(total_item(employee.hours));
  // From here the tree owns the items and their children.
  shifts_->addTopLevelItems(items);
  for (QTreeWidgetItem* crossing : crossings) crossing->setFirstColumnSpanned(true);
  // Expands only the items already in the tree, so it comes after they are added.
  shifts_->expandAll();
}

}  // namespace punchtally
