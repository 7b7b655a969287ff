// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace punchtally {

// The main window's controls that take the focus, in focus order.
enum class WindowControl {
#define WINDOW_CONTROL(key, caption, description) key,
#include "app/window_controls.def"
#undef WINDOW_CONTROL
};

struct WindowControlText {
  WindowControl control;
  // With the "&" that marks its accelerator.
  const char* caption;
  // For a screen reader, where the caption alone does not say enough; may
  // be empty.
  const char* description;
};

inline constexpr std::array WINDOW_CONTROLS{
#define WINDOW_CONTROL(key, caption, description) WindowControlText{WindowControl::key, caption, description},
#include "app/window_controls.def"
#undef WINDOW_CONTROL
};

constexpr const WindowControlText& control_text(WindowControl control) {
  return WINDOW_CONTROLS[static_cast<std::size_t>(control)];
}

// A caption's words as shown and as a screen reader says them: without its
// accelerator mark ("&&" stands for one "&").
inline std::string caption_words(std::string_view caption) {
  std::string words;
  words.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    words += caption[i];
  }
  return words;
}

namespace window_controls_checks {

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

}  // namespace window_controls_checks

}  // namespace punchtally
