// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace punchtally {

// Writes the bytes to a new file beside path, flushes it to disk and renames
// it over path, so that path holds either its old content or all of the new.
// A symbolic link at path is followed: the file it leads to is replaced, in
// that file's folder, and the link stays. The new file keeps the old one's
// permission bits, and its owner and group where the process may set them; a
// file made anew gets the mode 0666 less the umask. A rename makes a new file,
// so other hard links to the old one keep the old content.
// The path is used as given: no folder is made. What is not a regular file
// (a folder, device, FIFO, socket, a link that leads nowhere) is refused
// before anything is written. On failure no temporary file is left and
// DocumentError names the path and the cause.
void replace_file_atomically(const std::string& path, std::string_view bytes);

}  // namespace punchtally
