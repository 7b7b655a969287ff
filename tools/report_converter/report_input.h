#pragma once

#include <string>
#include <vector>

namespace punchtally {

// The report lines (split_report_lines) of the report file, or of standard
// input for "-". Raises std::runtime_error when the text cannot be read and
// ValueError when it is not valid UTF-8.
std::vector<std::string> read_report_lines(const std::string& path);

}  // namespace punchtally
