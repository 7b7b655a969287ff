#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace punchtally {

// A page's body text (UTF-8) cut at every line break, each piece trimmed of
// whitespace, empty pieces dropped, order kept.
std::vector<std::string> split_report_lines(std::string_view text);

}  // namespace punchtally
