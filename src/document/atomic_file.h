#pragma once

#include <string>
#include <string_view>

namespace punchtally {

// Writes the bytes to a new file beside path, flushes it to disk and renames
// it over path, so that path holds either its old content or all of the new.
// The path is used as given: no folder is made. On failure no temporary file
// is left and DocumentError names the path and the cause.
void replace_file_atomically(const std::string& path, std::string_view bytes);

}  // namespace punchtally
