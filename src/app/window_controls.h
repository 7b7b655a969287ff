// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <cstddef>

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
QString caption_words(const char* caption);

}  // namespace punchtally
