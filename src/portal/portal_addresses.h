// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>

#include "narration/task_step.h"
#include "webdriver/session.h"

namespace punchtally {

// Where the automation finds the browser and the portal. The program uses the
// build-time constants; tests hand in the stand-in portal's addresses.
struct PortalAddresses {
  std::string browser_binary;
  std::string rosnet_url;
  std::string employee_punch_select_url;
  // How long a navigation waits. Portal pages keep loading banners and
  // scripts long after they can be used, and every wait of the automation
  // waits for the elements it needs, so the parsed page is enough.
  webdriver::PageLoadStrategy page_load = webdriver::PageLoadStrategy::Eager;
};
PortalAddresses default_portal_addresses();

// How long the portal may take. The program uses these values; tests may
// shorten them so that a portal that stops answering is seen soon.
struct PortalLimits {
  // A report page loads in a few seconds even on a slow line: a page that
  // takes longer than this is a portal that stopped answering.
  std::chrono::seconds page_load = std::chrono::seconds(30);
  // How long a person has to type a verification code that the portal asks
  // for after the password.
  std::chrono::seconds code_entry = CODE_ENTRY_WAIT;
};

}  // namespace punchtally
