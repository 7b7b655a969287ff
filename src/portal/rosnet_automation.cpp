// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/rosnet_automation.h"

#include <memory>
#include <utility>

namespace punchtally {

// Packs the caller's sinks, captions, addresses, limits and stop token into one shared PortalUnits
// and delegates to the constructor that takes shared units, so both ways of construction leave the
// same state.
RosnetAutomation::RosnetAutomation(LogSink logger, WindowCaptions captions, PortalAddresses addresses,
                                   PortalLimits limits, StepSink steps, std::stop_token stop)
    : RosnetAutomation(std::make_shared<PortalUnits>(std::move(logger), std::move(captions), std::move(addresses),
                                                     limits, std::move(steps), std::move(stop))) {}

}  // namespace punchtally
