// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <memory>

#include "app/export_outcome.h"

class QLabel;
class QTreeWidget;

namespace punchtally {

// The "Shifts" pane of the summary window: how one employee's figures were
// counted, row by row and segment by segment, where the running total passed
// 40 hours, and the employee's hours in each 7-day week beside the overtime
// that a per-week 40-hour line would give.
class ShiftsPane : public QWidget {
  Q_OBJECT

 public:
  explicit ShiftsPane(QWidget* parent);

  // Shows the employee of the export's audit; nothing when the export holds
  // no such employee.
  void show_employee(std::shared_ptr<const ExportOutcome> outcome, const std::string& name);
  void clear();

  // The line under the segment where the running total passed 40 hours:
  // "40 hours passed at Fri 03/08 19:00: every hour from there on is
  // overtime".
  static QString crossing_text(DateTime moment);

 private:
  void show_shifts(const EmployeeAudit& employee);

  std::shared_ptr<const ExportOutcome> outcome_;
  QLabel* heading_ = nullptr;
  QLabel* figures_ = nullptr;
  QTreeWidget* shifts_ = nullptr;
  QTreeWidget* weeks_ = nullptr;
  QLabel* overtime_ = nullptr;
};

}  // namespace punchtally
