// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/rosnet_automation.h"

#include <utility>

namespace punchtally {

RosnetAutomation::RosnetAutomation(LogSink logger, WindowCaptions captions, PortalAddresses addresses,
                                   PortalLimits limits, StepSink steps, std::stop_token stop)
    : narration_(std::move(logger), std::move(steps), std::move(captions)),
      browser_(narration_, {std::move(addresses.browser_binary), limits.page_load, addresses.page_load, stop}),
      sign_in_(browser_, narration_, std::move(addresses.rosnet_url), limits.page_load, limits.code_entry,
               std::move(stop)),
      criteria_(browser_, narration_, std::move(addresses.employee_punch_select_url), limits.page_load),
      watch_(browser_, narration_),
      submission_(browser_, criteria_, watch_, narration_, limits.page_load),
      reader_(browser_, narration_) {}

}  // namespace punchtally
