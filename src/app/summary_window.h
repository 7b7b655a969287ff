// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "app/export_outcome.h"

class QChart;
class QChartView;
class QLabel;
class QListWidget;
class QModelIndex;
class QTabWidget;
class QTableView;

namespace punchtally {

class ShiftsPane;
class SummarySortModel;
class SummaryTableModel;

// The second, non-modal window: the last export's date range, output path,
// summary table, a stacked bar per employee and what needs checking; and, on
// a second pane, how the chosen employee's figures were counted.
class SummaryWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own that closes with parent.
  explicit SummaryWindow(QWidget* parent);

  // Replaces what the window shows with this export.
  void show_export(std::shared_ptr<const ExportOutcome> outcome);

  // Shows the "Shifts" pane of the first employee, in the document's order,
  // whose overtime under a per-week rule differs from the document's; stays
  // as it is when there is none.
  void open_on_first_difference();

 private:
  // The "Shifts" pane of the employee in the table's row, not the totals.
  void open_shifts(const QModelIndex& index);

  // The bars follow the table's order, the first row at the top.
  void rebuild_chart();
  // The table's employee lines in the sorted order, bottom row first.
  std::vector<const SummaryLine*> chart_lines(int employees) const;

  std::shared_ptr<const ExportOutcome> outcome_;
  QLabel* range_ = nullptr;
  QLabel* output_ = nullptr;
  QTableView* table_ = nullptr;
  SummaryTableModel* model_ = nullptr;
  SummarySortModel* sorted_ = nullptr;
  QChartView* chart_view_ = nullptr;
  QListWidget* findings_ = nullptr;
  QTabWidget* panes_ = nullptr;
  ShiftsPane* shifts_ = nullptr;
};

}  // namespace punchtally
