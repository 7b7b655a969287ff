// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/summary_window.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/shifts_pane.h"
#include "app/shown_text.h"
#include "app/summary_table_model.h"
#include "document/summary_columns.h"
#include "hours/employee_hours.h"
#include "hours/hour_bucket.h"

namespace punchtally {
namespace {

// Each bar's height, and the room for the chart's title, legend and axis, at
// the usual font; at least one and a half and seven lines of the font.
constexpr int BAR_PIXELS = 22;
constexpr int CHART_FRAME_PIXELS = 120;
// The panes' first heights, which the splitter scales to the window's. Left
// to the panes' own wishes, the findings list took most of the height and
// squeezed the chart to a strip. The splitter raises a height below a pane's
// least one to it, so these are true heights and not mere proportions.
constexpr int TABLE_PIXELS = 300;
constexpr int CHART_PIXELS = 300;
constexpr int FINDINGS_PIXELS = 100;

// The bar colour of each bucket; the bars are titled as the table's columns.
const PerBucket<QColor> BUCKET_COLOURS{
    {QColor(76, 114, 176), QColor(85, 168, 104), QColor(221, 132, 82), QColor(196, 78, 82)}};

double hours_of(Amount amount) { return static_cast<double>(amount.hundredths()) / 100.0; }

// One stacked bar per line, a set per bucket.
QHorizontalStackedBarSeries* add_bucket_bars(QChart& chart, const std::vector<const SummaryLine*>& lines) {
  auto* series = new QHorizontalStackedBarSeries(&chart);
  PerBucket<QBarSet*> sets{};
  for (const HourBucket bucket : HOUR_BUCKETS) {
    sets[bucket] = new QBarSet(bucket_column(bucket).title, series);
    sets[bucket]->setColor(BUCKET_COLOURS[bucket]);
  }
  for (const SummaryLine* line : lines) {
    for (const HourBucket bucket : HOUR_BUCKETS) sets[bucket]->append(hours_of(line->buckets[bucket]));
  }
  for (QBarSet* set : sets) series->append(set);
  chart.addSeries(series);
  return series;
}

// The employees' names along the bars and the hours across them; gives the
// hours axis, which the overtime threshold's marker shares.
QValueAxis* add_axes(QChart& chart, QHorizontalStackedBarSeries& bars, const std::vector<const SummaryLine*>& lines) {
  QStringList names;
  double longest = OVERTIME_THRESHOLD_HOURS;
  for (const SummaryLine* line : lines) {
    // The chart draws its labels as rich text.
    names << shown_text(line->name).toHtmlEscaped();
    longest = std::max(longest, hours_of(line->total));
  }
  auto* categories = new QBarCategoryAxis(&chart);
  categories->append(names);
  auto* hours = new QValueAxis(&chart);
  hours->setRange(0, longest * 1.05);
  // Ticks a round number apart (0, 10, 20 …) read at a glance; the range grows
  // to the next tick. It holds the threshold at least, so the steps are whole hours.
  hours->applyNiceNumbers();
  hours->setLabelFormat("%.0f");
  hours->setTitleText("hours");
  chart.addAxis(categories, Qt::AlignLeft);
  chart.addAxis(hours, Qt::AlignBottom);
  bars.attachAxis(categories);
  bars.attachAxis(hours);
  return hours;
}

// A dashed line at the overtime threshold across every bar, on a hidden axis of its own
// whose range matches the bars' rows.
void add_threshold_marker(QChart& chart, QValueAxis& hours, int employees) {
  auto* marker = new QLineSeries(&chart);
  marker->setName(QString::fromStdString(overtime_threshold_words()));
  marker->append(OVERTIME_THRESHOLD_HOURS, -0.5);
  marker->append(OVERTIME_THRESHOLD_HOURS, employees - 0.5);
  marker->setPen(QPen(Qt::black, 2, Qt::DashLine));
  chart.addSeries(marker);
  auto* marker_rows = new QValueAxis(&chart);
  marker_rows->setRange(-0.5, employees - 0.5);
  marker_rows->setVisible(false);
  chart.addAxis(marker_rows, Qt::AlignRight);
  marker->attachAxis(&hours);
  marker->attachAxis(marker_rows);
}

}  // namespace

SummaryWindow::SummaryWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("Payroll Summary");
  resize(900, 720);
  // Escape closes the window, as it closes a dialog.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  auto* column = new QVBoxLayout(this);
  range_ = new QLabel(this);
  range_->setTextFormat(Qt::PlainText);
  output_ = new QLabel(this);
  output_->setTextFormat(Qt::PlainText);
  // The path can be selected and copied from the keyboard too.
  output_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  output_->setFocusPolicy(Qt::StrongFocus);
  column->addWidget(range_);
  column->addWidget(output_);

  panes_ = new QTabWidget(this);
  auto* split = new QSplitter(Qt::Vertical, panes_);
  table_ = new QTableView(split);
  table_->setSortingEnabled(true);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->verticalHeader()->hide();
  table_->setAccessibleName("Summary table");
  table_->setAccessibleDescription(
      "Each employee's hours in the document's columns, the totals in the last row. Enter on an employee's row "
      "shows how the figures were counted, on the Shifts pane.");
  table_->setTabKeyNavigation(false);
  sorted_ = new SummarySortModel(this);
  table_->setModel(sorted_);
  split->addWidget(table_);

  auto* scroll = new QScrollArea(split);
  scroll->setWidgetResizable(true);
  chart_view_ = new QChartView(scroll);
  chart_view_->setRenderHint(QPainter::Antialiasing, false);
  // One stop for the chart: its scroll area, whose arrow keys scroll it.
  chart_view_->setFocusPolicy(Qt::NoFocus);
  chart_view_->viewport()->setFocusPolicy(Qt::NoFocus);
  chart_view_->setAccessibleName("Hours per employee");
  scroll->setAccessibleName("Hours per employee");
  scroll->setAccessibleDescription(
      QString::fromStdString("A stacked bar per employee of the table's hour columns, with a dashed line at " +
                             overtime_threshold_words() + "; the table holds the same figures."));
  scroll->setWidget(chart_view_);
  split->addWidget(scroll);

  auto* checking = new QWidget(split);
  auto* checking_column = new QVBoxLayout(checking);
  checking_column->setContentsMargins(0, 0, 0, 0);
  auto* checking_title = new QLabel("What needs &checking", checking);
  checking_column->addWidget(checking_title);
  findings_ = new QListWidget(checking);
  checking_title->setBuddy(findings_);
  findings_->setAccessibleName("What needs checking");
  checking_column->addWidget(findings_);
  split->addWidget(checking);
  split->setSizes({TABLE_PIXELS, CHART_PIXELS, FINDINGS_PIXELS});
  panes_->addTab(split, "Summary");
  shifts_ = new ShiftsPane(panes_);
  panes_->addTab(shifts_, "Shifts");
  panes_->setAccessibleName("Summary and Shifts panes");
  column->addWidget(panes_, 1);

  connect(sorted_, &QAbstractItemModel::layoutChanged, this, [this] { rebuild_chart(); });
  // Enter on a row, and a double click, activate it; a double click is
  // taken apart too, for styles that activate on a single click.
  connect(table_, &QAbstractItemView::activated, this, &SummaryWindow::open_shifts);
  connect(table_, &QAbstractItemView::doubleClicked, this, &SummaryWindow::open_shifts);
}

void SummaryWindow::show_export(std::shared_ptr<const ExportOutcome> outcome) {
  outcome_ = std::move(outcome);
  range_->setText(shown_text("Date range: " + outcome_->start_date + " to " + outcome_->end_date));
  output_->setText(shown_text("Output: " + outcome_->output_path));

  auto* model = new SummaryTableModel(outcome_, this);
  sorted_->setSourceModel(model);
  delete model_;
  model_ = model;
  // Unsorted until the user picks a column: the document's order.
  sorted_->sort(-1);
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

  findings_->clear();
  for (const std::string& finding : outcome_->findings) findings_->addItem(QString::fromStdString(finding));
  if (outcome_->findings.empty()) findings_->addItem("Nothing: every punch line was read and every total agrees.");
  rebuild_chart();
  shifts_->clear();
  panes_->setCurrentIndex(0);
}

void SummaryWindow::open_shifts(const QModelIndex& index) {
  if (!outcome_ || !index.isValid()) return;
  const int row = sorted_->mapToSource(index).row();
  if (model_->is_totals(row)) return;
  shifts_->show_employee(outcome_, model_->line(row).name);
  panes_->setCurrentWidget(shifts_);
}

void SummaryWindow::open_on_first_difference() {
  if (!outcome_) return;
  std::unordered_set<std::string_view> differing;
  for (const EmployeeAudit& employee : outcome_->audit.employees) {
    if (employee.overtime_differs()) differing.insert(employee.name);
  }
  if (differing.empty()) return;
  const std::vector<SummaryLine>& lines = outcome_->table.employees;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    if (!differing.contains(lines[row].name)) continue;
    const QModelIndex index = sorted_->mapFromSource(model_->index(static_cast<int>(row), 0));
    table_->setCurrentIndex(index);
    open_shifts(index);
    return;
  }
}

std::vector<const SummaryLine*> SummaryWindow::chart_lines(int employees) const {
  std::vector<const SummaryLine*> lines;
  lines.reserve(static_cast<std::size_t>(std::max(employees, 0)));
  // A horizontal chart counts its categories from the bottom up.
  for (int row = employees - 1; row >= 0; --row) {
    lines.push_back(&model_->line(sorted_->mapToSource(sorted_->index(row, 0)).row()));
  }
  return lines;
}

void SummaryWindow::rebuild_chart() {
  if (!outcome_) return;
  // The last row holds the totals.
  const int employees = sorted_->rowCount() - 1;
  const std::vector<const SummaryLine*> lines = chart_lines(employees);
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setTitle("Hours per employee");
  QHorizontalStackedBarSeries* bars = add_bucket_bars(*chart, lines);
  QValueAxis* hours = add_axes(*chart, *bars, lines);
  add_threshold_marker(*chart, *hours, employees);

  QChart* old = chart_view_->chart();
  chart_view_->setChart(chart);
  delete old;
  // A large font gets taller bars, so that the names beside them do not
  // run into each other.
  const int line = fontMetrics().lineSpacing();
  const int bar = std::max(BAR_PIXELS, line * 3 / 2);
  const int frame = std::max(CHART_FRAME_PIXELS, line * 7);
  chart_view_->setMinimumHeight(frame + bar * employees);
}

}  // namespace punchtally
