// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "webdriver/session.h"
#include "webdriver/waiter.h"

namespace punchtally {

// The current tab's address and title, read with one page script.
struct AddressAndTitle {
  std::string url;
  std::string title;
};
AddressAndTitle address_and_title(webdriver::Session& driver);

// Waits until the current tab's page has a body; `what` names the page in
// the waiter's time-out message.
void wait_for_body(const webdriver::Waiter& waiter, const std::string& what = "the page body");

// The same wait, and then the address and title, read by the one page script
// that sees the body.
AddressAndTitle wait_for_body_then_address_and_title(const webdriver::Waiter& waiter,
                                                     const std::string& what = "the page body");

}  // namespace punchtally
