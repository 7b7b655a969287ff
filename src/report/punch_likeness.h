#pragma once

#include <optional>
#include <string_view>

namespace punchtally {

// The test for a line that a person would read as a punch although the
// punch-line grammar may turn it down: a name with its comma, two
// clock times with the meridiem in any letter case and with or without a gap
// before it, and the hours, with anything before the name, between the name
// and the first clock, and after the hours. Returns the line's name (from
// the line's start to the end of the first word after the comma), none when
// the line is not such a line. Runs in time linear in the line's length.
std::optional<std::string_view> punch_like_name(std::string_view line);

}  // namespace punchtally
