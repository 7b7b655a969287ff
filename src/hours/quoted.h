// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Internal to the hours library: how error messages quote a text.

#include <string>
#include <string_view>

namespace punchtally::detail {

// The text in double quotes; a quote, a backslash and control characters are
// written as escapes, so that the message shows exactly what was read.
std::string quoted(std::string_view text);

}  // namespace punchtally::detail
