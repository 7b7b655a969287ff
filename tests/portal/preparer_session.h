// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/captions.h"
#include "portal/rosnet_automation.h"
#include "support/stand_in_portal.h"
#include "support/stand_in_portal_addresses.h"
#include "support/wired_automation.h"

namespace punchtally::test_support {

// One stand-in portal and one automation signed in with a headless browser
// for a whole suite, as one preparer's session in the window. Each test
// starts from the signed-in home page in a single tab.
class PreparerSession {
 public:
  PreparerSession(const StandInPortalOptions& options, const PortalVariants& variants, PortalLimits limits = {})
      : portal(options),
        automation([this](const std::string& line) { log.push_back(line); }, window_captions(),
                   stand_in_portal_addresses(portal, variants), limits) {
    automation.login(std::string(DEMO_USER), std::string(DEMO_PASSWORD), BrowserMode::Headless);
    const auto session = automation.units->browser.driver();
    home_url = session->current_url();
  }
  ~PreparerSession() { automation.close_browser(); }
  PreparerSession(const PreparerSession&) = delete;
  PreparerSession& operator=(const PreparerSession&) = delete;

  // Closes every tab but the first and brings that one back to the home page.
  void reset() {
    const auto session = automation.units->browser.driver();
    const std::vector<std::string> handles = session->window_handles();
    for (std::size_t i = 1; i < handles.size(); ++i) {
      session->switch_to_window(handles[i]);
      session->execute_script("window.close();");
    }
    session->switch_to_window(handles.front());
    session->navigate(home_url);
    log.clear();
  }

  bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

  StandInPortal portal;
  std::vector<std::string> log;
  WiredAutomation automation;
  std::string home_url;
};

}  // namespace punchtally::test_support
