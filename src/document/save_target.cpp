// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/save_target.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "document/document_error.h"

namespace punchtally {
namespace {

// As many links as the kernel itself follows in one path.
constexpr int MAX_LINKS = 40;

std::string in_quotes(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Names the path the caller gave, even when the trouble lies at a link's target further on.
[[noreturn]] void refuse(const std::string& output_path, const std::string& why) {
  throw DocumentError("Cannot save " + in_quotes(output_path) + ": " + why);
}

// readlink does not report a cut-off target, so a result that fills the buffer counts as possibly
// cut: 256 bytes read into 256 are read again with room for 512.
std::filesystem::path read_link(const std::filesystem::path& link, const std::string& output_path) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t size = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (size < 0) refuse(output_path, std::strerror(errno));
    if (static_cast<std::size_t>(size) < buffer.size())
      return std::string(buffer.data(), static_cast<std::size_t>(size));
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

std::string file_kind(mode_t mode) {
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "a special file";
}

// Uses lstat, which looks at a link itself, so that each step is classified before it is followed.
SaveTarget find_save_target(const std::string& output_path) {
  SaveTarget target;
  target.path = output_path;
  for (int links = 0;; ++links) {
    if (::lstat(target.path.c_str(), &target.status) != 0) {
      // With links above 0 the missing path was reached through a link, so the link is dangling;
      // at 0 the output simply does not exist yet.
      if (errno == ENOENT && links > 0) {
        refuse(output_path, "it is a symbolic link to " + in_quotes(target.path) + ", which does not exist");
      }
      // A missing file is made; a missing folder shows when the file is made.
      if (errno == ENOENT) return target;
      refuse(output_path, std::strerror(errno));
    }
    if (S_ISREG(target.status.st_mode)) {
      target.exists = true;
      return target;
    }
    if (S_ISDIR(target.status.st_mode)) refuse(output_path, std::strerror(EISDIR));
    if (!S_ISLNK(target.status.st_mode)) {
      refuse(output_path, "it is " + file_kind(target.status.st_mode) + ", not a regular file; nothing was written");
    }
    // Ends a circle of links: 40 are followed, and a 41st is refused.
    if (links == MAX_LINKS) refuse(output_path, std::strerror(ELOOP));
    const std::filesystem::path next = read_link(target.path, output_path);
    // A relative target counts from the folder that holds the link: /out/a.docx pointing to
    // b/c.docx leads to /out/b/c.docx.
    target.path = next.is_absolute() ? next : target.path.parent_path() / next;
  }
}

}  // namespace punchtally
