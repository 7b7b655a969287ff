// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "portal/portal_error.h"
#include "webdriver/errors.h"

namespace punchtally {

// The origin of an address, "https://portal.example.com:8443": what a user
// recognises as the portal, whichever of its pages was loading.
std::string address_origin(std::string_view address);

// What the user reads when a page of the portal at `origin` did not load
// within `limit`.
std::string portal_not_answering_message(std::string_view origin, std::chrono::seconds limit);

// Runs one step of the road through the portal. A page that does not load
// within the session's limit, in a navigation or in a command that waited for
// one, ends the step with PortalNotAnsweringError naming the origin of
// `address`, the portal address the step works with.
template <class Step>
decltype(auto) within_page_load_limit(std::string_view address, std::chrono::seconds limit, Step&& step) {
  try {
    return std::forward<Step>(step)();
  } catch (const webdriver::PageLoadTimeoutError&) {
    throw PortalNotAnsweringError(portal_not_answering_message(address_origin(address), limit));
  }
}

}  // namespace punchtally
