// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <memory>

#include "app/export_outcome.h"

namespace punchtally {

// The summary table of one export as the document shows it: the header, one
// row per employee and the totals row, each figure as its two-decimal text.
// The figures are the export's own; nothing is computed again.
class SummaryTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  SummaryTableModel(std::shared_ptr<const ExportOutcome> outcome, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The role that gives a cell's value for sorting: the name, or the figure
  // in hundredths.
  static constexpr int SORT_ROLE = Qt::UserRole + 1;

  // The line behind a row: an employee's, or the totals for the last row.
  const SummaryLine& line(int row) const;
  bool is_totals(int row) const;

 private:
  std::shared_ptr<const ExportOutcome> outcome_;
};

// Sorts the employees by any column and keeps the totals row last.
class SummarySortModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit SummarySortModel(QObject* parent);

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

}  // namespace punchtally
