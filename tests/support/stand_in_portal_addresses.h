// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Kept apart from stand_in_portal.h so that only tests which drive the
// automation need the portal library's headers.
#include "portal/rosnet_automation.h"
#include "support/stand_in_portal.h"

namespace punchtally::test_support {

inline constexpr const char* TEST_BROWSER = "/usr/bin/chromium";

// The automation's addresses for a running stand-in portal, with the variants
// chosen for the sign-in and the criteria page.
inline PortalAddresses stand_in_portal_addresses(const StandInPortal& portal, const PortalVariants& variants = {}) {
  return PortalAddresses{
      TEST_BROWSER,
      portal.sign_in_url(variants.login, variants.code, variants.prompt, variants.account, variants.notice),
      portal.criteria_url(variants)};
}

}  // namespace punchtally::test_support
