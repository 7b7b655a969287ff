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

// The letter after a caption's single "&", lower case, or 0.
constexpr char accelerator(const char* caption) {
  for (const char* at = caption; *at != '\0' && at[1] != '\0'; ++at) {
    if (*at != '&') continue;
    if (at[1] == '&') {
      ++at;
      continue;
    }
    const char letter = at[1];
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  }
  return '\0';
}

// Two controls with one letter would take turns on Alt+letter instead of
// each being reached at once.
constexpr bool accelerators_differ() {
  for (std::size_t i = 0; i < WINDOW_CONTROLS.size(); ++i) {
    const char mine = accelerator(WINDOW_CONTROLS[i].caption);
    for (std::size_t j = i + 1; mine != '\0' && j < WINDOW_CONTROLS.size(); ++j) {
      if (accelerator(WINDOW_CONTROLS[j].caption) == mine) return false;
    }
  }
  return true;
}
static_assert(accelerators_differ(), "each control's accelerator letter is its own");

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
