// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "portal/portal_narration.h"
#include "webdriver/session.h"

namespace punchtally {

// The tab in which the latest export's result was found. Each export's
// result tab would stay open beside the next, a browser process each, so the
// next submission closes it: the one state that an export leaves for the
// next, set when a result is found and taken by that next submission.
class EarlierResultTab {
 public:
  // The result of this export was found in tab (none: in no tab known).
  void remember(std::optional<std::string> tab) { tab_ = std::move(tab); }
  // Closes the remembered tab unless it is the tab that submits, and forgets
  // it either way.
  void close_unless_submitting(webdriver::Session& driver, const std::string& submitting_tab,
                               const PortalNarration& narration);

 private:
  std::optional<std::string> tab_;
};

}  // namespace punchtally
