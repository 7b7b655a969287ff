// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <unistd.h>

#include "webdriver/session.h"

namespace testing_support {

// Debian's chromium, headless. Chromium refuses to start as root unless its
// sandbox is turned off.
inline punchtally::webdriver::ChromiumOptions headless_chromium() {
  punchtally::webdriver::ChromiumOptions options{"/usr/bin/chromium", {"--headless=new", "--disable-gpu"}};
  if (::geteuid() == 0) {
    options.arguments.emplace_back("--no-sandbox");
  }
  options.arguments.emplace_back("--disable-dev-shm-usage");
  return options;
}

}  // namespace testing_support
