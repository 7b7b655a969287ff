// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/portal_units.h"

#include <utility>

namespace punchtally {

// Wires the units together in the order the header declares them, which C++ follows whatever order
// this list has, so narration and browser exist before the units handed them, and criteria and
// watch before submission; stop is copied for browser before sign_in takes it by move.
PortalUnits::PortalUnits(LogSink logger, WindowCaptions captions, PortalAddresses addresses, PortalLimits limits,
                         StepSink steps, std::stop_token stop)
    : narration(std::move(logger), std::move(steps), std::move(captions)),
      browser(narration, {std::move(addresses.browser_binary), limits.page_load, addresses.page_load, stop}),
      sign_in(browser, narration, std::move(addresses.rosnet_url), limits.page_load, limits.code_entry,
              std::move(stop)),
      criteria(browser, narration, std::move(addresses.employee_punch_select_url), limits.page_load),
      watch(browser, narration),
      submission(browser, criteria, watch, narration, limits.page_load),
      reader(browser, narration) {}

}  // namespace punchtally
