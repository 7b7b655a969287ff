// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace punchtally::stand_in {

// A "Session notice" laid over the whole page (a fixed layer, as maintenance
// and cookie notices are), with a "Continue" button that takes it away; its
// element is #notice. Placed anywhere in the body.
std::string session_notice_layer();

}  // namespace punchtally::stand_in
