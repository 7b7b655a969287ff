// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/summary_table_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "app/overtime_background.h"
#include "app/shown_text.h"
#include "document/summary_columns.h"

namespace punchtally {

// Presents one shared, read-only export as table rows: each employee at its index in the export's
// list, then the totals one past the last. data() picks the line by row and the column description
// by column, giving views formatted text and sorters the raw value under SORT_ROLE.
// SummarySortModel compares those raw values and asks is_totals() about source rows, so its source
// model must be a SummaryTableModel.
SummaryTableModel::SummaryTableModel(std::shared_ptr<const ExportOutcome> outcome, QObject* parent)
    : QAbstractTableModel(parent), outcome_(std::move(outcome)) {}

int SummaryTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(outcome_->table.employees.size()) + 1;
}

int SummaryTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(SUMMARY_COLUMNS.size());
}

bool SummaryTableModel::is_totals(int row) const { return row == static_cast<int>(outcome_->table.employees.size()); }

// The reference points into the export held by outcome_, so it must not outlive that. A row past
// the totals, or a negative one, makes at() throw std::out_of_range.
const SummaryLine& SummaryTableModel::line(int row) const {
  return is_totals(row) ? outcome_->table.totals : outcome_->table.employees.at(static_cast<std::size_t>(row));
}

QVariant SummaryTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const SummaryLine& shown = line(index.row());
  const SummaryColumn& column = SUMMARY_COLUMNS.at(static_cast<std::size_t>(index.column()));
  const bool is_name = column.field == ColumnField::Name;
  const bool overtime = shows_overtime(column) && figure_in(shown, column).hundredths() > 0;
  switch (role) {
    case Qt::DisplayRole:
      return shown_text(cell_text(shown, column));
    case SORT_ROLE:
      // Hundredths compare as numbers: 950 sorts before 1000, whereas the texts "9.50" and "10.00"
      // would sort the other way.
      return is_name ? QVariant(QString::fromStdString(shown.name))
                     : QVariant(static_cast<qlonglong>(figure_in(shown, column).hundredths()));
    case Qt::TextAlignmentRole:
      return is_name ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      if (overtime) return QBrush(OVERTIME_BACKGROUND);
      return {};
    case Qt::FontRole: {
      // The totals row is bold in every column, an employee's cell only where its overtime is
      // above zero.
      if (!overtime && !is_totals(index.row())) return {};
      QFont font;
      font.setBold(true);
      return font;
    }
    default:
      return {};
  }
}

QVariant SummaryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section < 0 || section >= static_cast<int>(SUMMARY_COLUMNS.size())) return {};
  return QString(SUMMARY_COLUMNS.at(static_cast<std::size_t>(section)).title);
}

SummarySortModel::SummarySortModel(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortRole(SummaryTableModel::SORT_ROLE);
}

bool SummarySortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const auto* model = static_cast<const SummaryTableModel*>(sourceModel());
  // Ascending, a totals row on the left gives true == false, so it is not less and stays last.
  // Descending, it gives false == false, so it counts as less and the reversed order again puts it
  // last.
  const bool left_totals = model->is_totals(left.row());
  const bool right_totals = model->is_totals(right.row());
  // Qt turns the comparison round for a descending order; the totals row
  // stays last either way.
  if (left_totals || right_totals) return (sortOrder() == Qt::AscendingOrder) == right_totals;
  const QVariant a = left.data(SummaryTableModel::SORT_ROLE);
  const QVariant b = right.data(SummaryTableModel::SORT_ROLE);
  // UTF-32 is needed because QString compares UTF-16 units, which would put characters from
  // U+10000 up before U+E000 to U+FFFF.
  if (left.column() == 0) {
    // Code-point order, as the document sorts the names.
    return a.toString().toStdU32String() < b.toString().toStdU32String();
  }
  return a.toLongLong() < b.toLongLong();
}

}  // namespace punchtally
