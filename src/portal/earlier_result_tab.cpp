// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/earlier_result_tab.h"

#include <utility>

#include "webdriver/errors.h"

namespace punchtally {

// Takes the remembered tab out before trying to close it, so a failure cannot leave an old handle
// for the next submission. After a close no open tab is current: the caller must switch to one
// before its next page command.
void EarlierResultTab::close_unless_submitting(webdriver::Session& driver, const std::string& submitting_tab,
                                               const PortalNarration& narration) {
  const std::optional<std::string> earlier = std::exchange(tab_, std::nullopt);
  if (!earlier || *earlier == submitting_tab) {
    return;
  }
  try {
    driver.switch_to_window(*earlier);
    driver.close_window();
    narration.log("Closed the tab of the previous export's result.");
  } catch (const webdriver::NoSuchWindowError&) {
    // The preparer closed it already.
  }
}

}  // namespace punchtally
