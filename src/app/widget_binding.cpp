// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widget_binding.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

namespace punchtally {

// Links a holder and a widget in both directions; the change signal calls store(), which does not
// show the value again, so an edit cannot loop. The signal lambdas hold the holder by reference,
// so it must outlive the connection.
void bind_holder(QLineEdit* entry, ValueHolder<std::string>& holder) {
  entry->setText(QString::fromStdString(holder.get()));
  QObject::connect(entry, &QLineEdit::textChanged,
                   [&holder](const QString& text) { holder.store(text.toStdString()); });
  holder.on_set([entry = QPointer<QLineEdit>(entry)](const std::string& value) {
    if (entry) entry->setText(QString::fromStdString(value));
  });
}

void bind_holder(QCheckBox* check_box, ValueHolder<bool>& holder) {
  check_box->setChecked(holder.get());
  QObject::connect(check_box, &QCheckBox::toggled, [&holder](bool checked) { holder.store(checked); });
  // The QPointer becomes null when the widget is destroyed, and set() then only stores.
  holder.on_set([check_box = QPointer<QCheckBox>(check_box)](const bool& value) {
    if (check_box) check_box->setChecked(value);
  });
}

}  // namespace punchtally
