// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "portal/window_captions.h"

namespace punchtally {

// The captions of the window's controls. The window shows them, and the
// portal's messages name them through window_captions.
inline constexpr const char* LOGIN_CAPTION = "1) Login";
inline constexpr const char* OPEN_REPORT_CAPTION = "2) Open Punch Report";
inline constexpr const char* RUN_EXPORT_CAPTION = "3) Run Export";
inline constexpr const char* CLOSE_BROWSER_CAPTION = "Close Browser";
inline constexpr const char* RUN_HEADLESS_CAPTION = "Run headless";

inline WindowCaptions window_captions() {
  return {.login = LOGIN_CAPTION,
          .open_report = OPEN_REPORT_CAPTION,
          .run_export = RUN_EXPORT_CAPTION,
          .close_browser = CLOSE_BROWSER_CAPTION,
          .run_headless = RUN_HEADLESS_CAPTION};
}

}  // namespace punchtally
