#pragma once

#include <string>

namespace punchtally {

// The whole text of the report file, or of standard input for "-". Raises
// std::runtime_error when it cannot be read and ValueError when it is not
// valid UTF-8.
std::string read_report_text(const std::string& path);

}  // namespace punchtally
