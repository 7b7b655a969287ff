// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_controls.h"

namespace punchtally {
namespace {

constexpr bool in_table_order() {
  for (std::size_t i = 0; i < WINDOW_CONTROLS.size(); ++i) {
    if (static_cast<std::size_t>(WINDOW_CONTROLS[i].control) != i) return false;
  }
  return true;
}
static_assert(in_table_order(), "control_text indexes the table by the control");

}  // namespace

QString caption_words(const char* caption) {
  const QString marked = QString::fromUtf8(caption);
  QString words;
  words.reserve(marked.size());
  for (qsizetype i = 0; i < marked.size(); ++i) {
    if (marked[i] == u'&' && i + 1 < marked.size()) ++i;
    words += marked[i];
  }
  return words;
}

}  // namespace punchtally
