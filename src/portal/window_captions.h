// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace punchtally {

// The captions of the window's controls, as the window shows them: the
// portal's messages tell the person which control to use next, and the
// window owns those words, so it hands them down instead of the portal
// typing them again.
struct WindowCaptions {
  std::string login;
  std::string open_report;
  std::string run_export;
  std::string close_browser;
  std::string run_headless;
};

}  // namespace punchtally
