// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <system_error>

namespace punchtally {
namespace {

constexpr std::string_view NAME_PREFIX = ".punchtally-";
constexpr std::string_view NAME_SUFFIX = ".tmp";
constexpr std::size_t NAME_DIGITS = 16;
constexpr std::size_t NAME_SIZE = NAME_PREFIX.size() + NAME_DIGITS + NAME_SUFFIX.size();

[[noreturn]] void raise_error(int error_number) { throw std::system_error(error_number, std::generic_category()); }

std::string new_name() {
  std::random_device entropy;
  const std::uint64_t value = (std::uint64_t{entropy()} << 32) | entropy();
  constexpr std::string_view DIGITS = "0123456789abcdef";
  std::string name(NAME_PREFIX);
  for (std::size_t i = 0; i < NAME_DIGITS; ++i) name += DIGITS[(value >> (4 * (NAME_DIGITS - 1 - i))) & 0xf];
  name.append(NAME_SUFFIX);
  return name;
}

// The named temporary files of saves in progress, kept where a signal handler
// can read them: fixed storage, and a state word that hands each slot over
// without locks. A handler that claims a slot keeps it, as the process is
// ending.
enum SlotState : int { Free, Filling, Pending, Removing };

struct PendingName {
  std::atomic<int> state{Free};
  int folder_fd = -1;
  std::array<char, NAME_SIZE + 1> name{};
};

static_assert(std::atomic<int>::is_always_lock_free);

std::array<PendingName, 16> pending_names;

// Returns the slot, or -1 when more saves than slots run at once; such a save
// still works, only a signal could then leave its temporary file, which the
// next save in that folder removes.
int register_pending(int folder_fd, const std::string& name) {
  for (std::size_t slot = 0; slot < pending_names.size(); ++slot) {
    PendingName& pending = pending_names[slot];
    int expected = Free;
    if (!pending.state.compare_exchange_strong(expected, Filling)) continue;
    pending.folder_fd = folder_fd;
    std::memcpy(pending.name.data(), name.c_str(), name.size() + 1);
    pending.state.store(Pending);
    return static_cast<int>(slot);
  }
  return -1;
}

void unregister_pending(int slot) {
  if (slot < 0) return;
  int expected = Pending;
  pending_names[static_cast<std::size_t>(slot)].state.compare_exchange_strong(expected, Free);
}

void remove_pending_at_exit() { remove_pending_temporary_files(); }

// A lock that cannot be taken only leaves the file open to a sweeping save,
// and the rename then fails on the missing name without harm to the output.
void lock_exclusively(int fd) {
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

// Kernels and file systems without unnamed files answer O_TMPFILE with one of
// these.
bool unnamed_files_unsupported(int error_number) {
  return error_number == EOPNOTSUPP || error_number == EISDIR || error_number == EINVAL;
}

}  // namespace

TemporaryFile::TemporaryFile(int folder_fd, unsigned mode) : folder_fd_(folder_fd) {
  static std::once_flag exit_cleanup;
  std::call_once(exit_cleanup, [] { std::atexit(remove_pending_at_exit); });

  // An unnamed file gets its name through its /proc/self/fd link, so it is
  // of use only where that is there.
  if (::access("/proc/self/fd", X_OK) == 0) {
    fd_ = ::openat(folder_fd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd_ >= 0) {
      lock_exclusively(fd_);
      return;
    }
    if (!unnamed_files_unsupported(errno)) raise_error(errno);
  }

  for (int attempt = 0;; ++attempt) {
    const std::string name = new_name();
    // Registered before the name exists, so that a signal from now on removes it.
    const int slot = register_pending(folder_fd, name);
    const int fd = ::openat(folder_fd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      const int error_number = errno;
      unregister_pending(slot);
      if (error_number != EEXIST || attempt == 100) raise_error(error_number);
      continue;
    }
    lock_exclusively(fd);
    // A sweeping save may have taken the name between its making and the lock.
    struct stat status {};
    if (::fstat(fd, &status) == 0 && status.st_nlink == 0) {
      ::close(fd);
      unregister_pending(slot);
      continue;
    }
    fd_ = fd;
    name_ = name;
    slot_ = slot;
    return;
  }
}

TemporaryFile::~TemporaryFile() {
  // Removed while still locked, so that no sweeping save acts on it meanwhile.
  if (!name_.empty()) ::unlinkat(folder_fd_, name_.c_str(), 0);
  unregister_pending(slot_);
  if (fd_ >= 0) ::close(fd_);
}

void TemporaryFile::name_unnamed_file() {
  const std::string link = "/proc/self/fd/" + std::to_string(fd_);
  for (int attempt = 0;; ++attempt) {
    const std::string name = new_name();
    const int slot = register_pending(folder_fd_, name);
    if (::linkat(AT_FDCWD, link.c_str(), folder_fd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name_ = name;
      slot_ = slot;
      return;
    }
    const int error_number = errno;
    unregister_pending(slot);
    if (error_number != EEXIST || attempt == 100) raise_error(error_number);
  }
}

void TemporaryFile::replace_entry(const std::string& entry) {
  if (name_.empty()) name_unnamed_file();
  if (::renameat(folder_fd_, name_.c_str(), folder_fd_, entry.c_str()) != 0) raise_error(errno);
  name_.clear();
  unregister_pending(slot_);
  slot_ = -1;
}

bool is_temporary_file_name(std::string_view name) {
  if (name.size() != NAME_SIZE || name.substr(0, NAME_PREFIX.size()) != NAME_PREFIX ||
      name.substr(NAME_SIZE - NAME_SUFFIX.size()) != NAME_SUFFIX) {
    return false;
  }
  const std::string_view digits = name.substr(NAME_PREFIX.size(), NAME_DIGITS);
  return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

void remove_stale_temporary_files(int folder_fd) {
  const int listing_fd = ::openat(folder_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing_fd < 0) return;
  DIR* folder = ::fdopendir(listing_fd);
  if (folder == nullptr) {
    ::close(listing_fd);
    return;
  }
  while (const dirent* entry = ::readdir(folder)) {
    if (!is_temporary_file_name(entry->d_name)) continue;
    int fd = ::openat(folder_fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fd = ::openat(folder_fd, entry->d_name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    // The lock is free only when no process holds the file: its save was
    // killed. The name must still be the locked file's when it is removed.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folder_fd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino) {
      ::unlinkat(folder_fd, entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(folder);
}

void remove_pending_temporary_files() noexcept {
  for (PendingName& pending : pending_names) {
    int expected = Pending;
    if (pending.state.compare_exchange_strong(expected, Removing)) {
      ::unlinkat(pending.folder_fd, pending.name.data(), 0);
    }
  }
}

}  // namespace punchtally
