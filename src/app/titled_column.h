// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;
class QSplitter;
class QVBoxLayout;
class QWidget;

namespace punchtally {

// A pane of a splitter that stacks a title over its widgets. The pane is
// made before its widgets, so that they take their place in the focus order
// where they are made, in box().
class TitledColumn {
 public:
  TitledColumn(QSplitter* split, const QString& title);

  QWidget* box() const { return box_; }
  // Puts `widget` below what the pane holds; the title's mnemonic focuses it.
  void add_titled(QWidget* widget);
  // Puts `widget` below what the pane holds.
  void add(QWidget* widget);

 private:
  QWidget* box_;
  QVBoxLayout* column_;
  QLabel* title_;
};

}  // namespace punchtally
