// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace punchtally::stand_in {

// Text made safe for an HTML element's content or a quoted attribute value.
std::string html_escape(std::string_view text);

}  // namespace punchtally::stand_in
