// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/sized_widgets.h"

#include <QFontMetrics>
#include <QTextDocument>

namespace punchtally {

CharWidthEntry::CharWidthEntry(int characters, QWidget* parent) : QLineEdit(parent), characters_(characters) {}

QSize CharWidthEntry::sizeHint() const {
  // QLineEdit sizes itself for 17 'x'; keep its frame and margins and swap the
  // text room for the wanted number of average ('0') characters.
  const QFontMetrics metrics = fontMetrics();
  QSize hint = QLineEdit::sizeHint();
  // With an 'x' 7 pixels wide and a base width of 130, chrome is 130 - 119 = 11; twenty '0's of 8
  // pixels then give 171.
  const int chrome = hint.width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
  hint.setWidth(chrome + characters_ * metrics.horizontalAdvance(QLatin1Char('0')));
  return hint;
}

LinesHighTextArea::LinesHighTextArea(int lines, QWidget* parent) : QPlainTextEdit(parent), lines_(lines) {}

QSize LinesHighTextArea::sizeHint() const {
  QSize hint = QPlainTextEdit::sizeHint();
  // Frame and document margin count twice, for top and bottom.
  const int margins = 2 * (frameWidth() + static_cast<int>(document()->documentMargin()));
  hint.setHeight(lines_ * fontMetrics().lineSpacing() + margins);
  return hint;
}

int StarPasswordStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* return_data) const {
  if (hint == SH_LineEdit_PasswordCharacter) return '*';
  return QProxyStyle::styleHint(hint, option, widget, return_data);
}

}  // namespace punchtally
