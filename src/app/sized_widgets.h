// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>

namespace punchtally {

// A single-line entry whose natural width holds a number of average characters.
class CharWidthEntry : public QLineEdit {
 public:
  CharWidthEntry(int characters, QWidget* parent);
  QSize sizeHint() const override;

 private:
  int characters_;
};

// A text area whose natural height holds a number of lines.
class LinesHighTextArea : public QPlainTextEdit {
 public:
  LinesHighTextArea(int lines, QWidget* parent);
  QSize sizeHint() const override;

 private:
  int lines_;
};

// Qt masks passwords with the platform's bullet; this style makes it "*".
class StarPasswordStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* return_data) const override;
};

}  // namespace punchtally
