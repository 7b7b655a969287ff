// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/window_controls.h"
#include "portal/window_captions.h"

namespace punchtally {

// The words of the window's captions, from its table of controls, for the
// portal's messages to name the controls by.
inline WindowCaptions window_captions() {
  const auto words = [](WindowControl control) { return caption_words(control_text(control).caption); };
  return {.login = words(WindowControl::login),
          .open_report = words(WindowControl::open_report),
          .run_export = words(WindowControl::run_export),
          .close_browser = words(WindowControl::close_browser),
          .run_headless = words(WindowControl::headless)};
}

}  // namespace punchtally
