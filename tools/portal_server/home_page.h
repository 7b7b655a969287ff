// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace punchtally::stand_in {

// The page a completed sign-in lands on.
std::string home_page(std::string_view user);

}  // namespace punchtally::stand_in
