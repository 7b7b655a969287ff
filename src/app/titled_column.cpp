// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/titled_column.h"

#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace punchtally {

// Builds a splitter pane as a vertical stack, title first; Qt parents own the widgets, so the
// class deletes nothing.
TitledColumn::TitledColumn(QSplitter* split, const QString& title)
    : box_(new QWidget(split)), column_(new QVBoxLayout(box_)), title_(new QLabel(title, box_)) {
  column_->setContentsMargins(0, 0, 0, 0);
  column_->addWidget(title_);
  split->addWidget(box_);
}

void TitledColumn::add_titled(QWidget* widget) {
  // A label has one buddy, so a later call moves the mnemonic to its widget.
  title_->setBuddy(widget);
  add(widget);
}

void TitledColumn::add(QWidget* widget) { column_->addWidget(widget); }

}  // namespace punchtally
