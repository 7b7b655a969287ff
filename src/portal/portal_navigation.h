// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "webdriver/session.h"

namespace punchtally {

// What a browser's network error in a failed navigation's message means to a
// user ("connection refused", "the host name could not be found", ...), or
// nothing when the message names no network failure.
std::optional<std::string> network_failure_reason(std::string_view message);

// Navigates the current tab to a portal page. A page the browser cannot reach
// fails with a WebDriver error of the same code whose message names the
// address and the reason: "Cannot reach the ROSNET portal at {address}: ...".
void navigate_to_portal_page(webdriver::Session& session, const std::string& address);

}  // namespace punchtally
