// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace punchtally {

// The test for a line that a person would read as a punch although the
// punch-line grammar may turn it down: a name with its comma, two clock times
// (12-hour with the meridiem in any form, or 24-hour), and the hours, with
// gaps, dashes or the marks of a text table between the times and before the
// hours, and anything before the name, between the name and the first clock,
// and after the hours. Returns the line's name (from the line's start to the
// end of the first word after the comma), none when the line is not such a
// line. The pieces are the relaxed forms of the piece readers
// (text/punch_pieces.h), so every line that the punch-line grammar reads is
// such a line. Runs in time linear in the line's length.
std::optional<std::string_view> punch_like_name(std::string_view line);

}  // namespace punchtally
