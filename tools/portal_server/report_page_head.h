// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace punchtally::stand_in {

// The start of every Employee Punch Report page, up to and with the opening
// of its body: the title and the styles all designs share, then `styles`, the
// rules of one design, each on a line of its own.
std::string report_page_head(std::string_view styles);

}  // namespace punchtally::stand_in
