// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/portal_addresses.h"

#include "punchtally/build_constants.h"

namespace punchtally {

PortalAddresses default_portal_addresses() { return {BRAVE_BINARY, ROSNET_URL, EMPLOYEE_PUNCH_SELECT_URL}; }

}  // namespace punchtally
