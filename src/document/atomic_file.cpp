// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "document/document_error.h"
#include "document/save_target.h"
#include "document/temporary_file.h"

namespace punchtally {
namespace {

class Folder {
 public:
  explicit Folder(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) throw std::system_error(errno, std::generic_category());
  }
  ~Folder() { ::close(fd_); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  int fd() const { return fd_; }

 private:
  int fd_;
};

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category());
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Set before any byte is written, so that the content is never open to more
// people than the old file was. Owner and group are kept as far as the
// process may set them (root fully, others the group only among their own);
// the rest is the process's, as for any file it makes. The bits come after
// the owner, whose change clears the set-user-ID bit.
void keep_access(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), old.st_gid));
  // A file system without permission bits keeps the file's private
  // creation mode, the safer of the two.
  static_cast<void>(::fchmod(fd, old.st_mode & 07777));
}

}  // namespace

void replace_file_atomically(const std::string& path, std::string_view bytes) {
  const SaveTarget target = find_save_target(path);
  const std::string where =
      target.path == path ? "'" + path + "'" : "'" + path + "' (a link to '" + target.path.string() + "')";
  const std::filesystem::path folder_path = target.path.parent_path().empty() ? "." : target.path.parent_path();
  const std::string entry = target.path.filename().string();
  try {
    const Folder folder(folder_path);
    remove_stale_temporary_files(folder.fd());
    TemporaryFile file(folder.fd(), target.exists ? 0600 : 0666);
    if (target.exists) keep_access(file.fd(), target.status);
    write_all(file.fd(), bytes);
    if (::fsync(file.fd()) != 0) throw std::system_error(errno, std::generic_category());
    // What stands at the name may have changed while the file was written.
    struct stat now {};
    if (::fstatat(folder.fd(), entry.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(now.st_mode)) {
      throw DocumentError("Cannot save " + where + ": it became " + file_kind(now.st_mode) +
                          " during the save; nothing was replaced");
    }
    file.replace_entry(entry);
    // The new name is already in place; syncing the folder only hastens the
    // rename's own durability.
    ::fsync(folder.fd());
  } catch (const std::system_error& error) {
    throw DocumentError("Cannot save " + where + ": " + std::strerror(error.code().value()));
  }
}

}  // namespace punchtally
