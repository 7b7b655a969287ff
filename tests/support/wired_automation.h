// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <stop_token>
#include <utility>

#include "portal/portal_units.h"
#include "portal/rosnet_automation.h"

namespace punchtally::test_support {

// Made first, so that the automation is made on them.
struct HeldPortalUnits {
  std::shared_ptr<PortalUnits> units;
};

// An automation and the portal units it drives, made together: a test
// carries out the window's tasks through the automation, and looks at or
// drives one unit alone (the browser session, the criteria page) through
// units. The arguments are the units'.
class WiredAutomation : public HeldPortalUnits, public RosnetAutomation {
 public:
  WiredAutomation(LogSink logger, WindowCaptions captions, PortalAddresses addresses = default_portal_addresses(),
                  PortalLimits limits = {}, StepSink steps = {}, std::stop_token stop = {})
      : HeldPortalUnits{std::make_shared<PortalUnits>(std::move(logger), std::move(captions), std::move(addresses),
                                                      limits, std::move(steps), std::move(stop))},
        RosnetAutomation(units) {}
};

}  // namespace punchtally::test_support
