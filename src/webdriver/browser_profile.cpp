// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/browser_profile.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <system_error>

#include "webdriver/errors.h"

namespace punchtally::webdriver {

namespace {

// Makes, locks and removes the private folder of a browser session, and clears away folders left
// by killed runs. The constructor and the clean-up cooperate through two name prefixes and an
// flock on the folder itself: a folder is locked before it gets its final prefix, and the clean-up
// deletes only what it could lock. The kernel drops a lock once the last descriptor sharing it
// closes, so a dead run's folder can be locked again.
constexpr int CREATE_ATTEMPTS = 5;
constexpr auto PENDING_AGE = std::chrono::minutes(1);

[[noreturn]] void raise_profile_error(const std::string& what, int error) {
  throw SessionNotCreatedError(what + ": " + std::strerror(error));
}

bool starts_with(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Locks a folder of ours that nobody uses and returns its descriptor, or -1.
int lock_if_unused(const std::filesystem::path& folder) {
  // lstat does not follow a symbolic link, so a link fails the directory test even when it points
  // at a folder.
  struct stat link {};
  if (::lstat(folder.c_str(), &link) != 0 || !S_ISDIR(link.st_mode) || link.st_uid != ::geteuid()) {
    return -1;
  }
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  struct stat opened {};
  // The name may have come to mean another folder between lstat and open, so device and inode must
  // match. LOCK_NB makes a lock held elsewhere fail at once instead of waiting.
  if (::fstat(fd, &opened) != 0 || opened.st_dev != link.st_dev || opened.st_ino != link.st_ino ||
      ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool older_than(const std::filesystem::path& folder, std::chrono::seconds age) {
  struct stat status {};
  // A folder whose status cannot be read counts as not old, so the clean-up leaves it.
  if (::lstat(folder.c_str(), &status) != 0) {
    return false;
  }
  const auto changed = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
  return std::chrono::system_clock::now() - changed > age;
}

}  // namespace

// The folder is made under a pending name, locked, and only then given the
// name that the clean-up of stale folders looks at: so another run can never
// take a folder that is being made for one it has not locked yet.
BrowserProfile::BrowserProfile(const std::filesystem::path& base) {
  for (int attempt = 0; attempt < CREATE_ATTEMPTS; ++attempt) {
    std::string pending = (base / (std::string(PENDING_PROFILE_PREFIX) + "XXXXXX")).string();
    if (::mkdtemp(pending.data()) == nullptr) {
      raise_profile_error("Could not make a private browser profile folder in " + base.string(), errno);
    }
    const int fd = ::open(pending.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::mkdir((pending + "/tmp").c_str(), 0700) != 0) {
      // Saved first, because close and remove_all may change errno before the error is reported.
      const int error = errno;
      if (fd >= 0) {
        ::close(fd);
      }
      std::error_code ignored;
      std::filesystem::remove_all(pending, ignored);
      raise_profile_error("Could not prepare the browser profile folder " + pending, error);
    }
    // mkdtemp has replaced the six X's in place: ".punchtally-browser-new-Ab12Cd" gives "Ab12Cd",
    // and so the final name "punchtally-browser-Ab12Cd".
    const std::string suffix = pending.substr(pending.size() - 6);
    const std::filesystem::path final_name = base / (std::string(PROFILE_PREFIX) + suffix);
    // A plain rename could replace an empty folder of that name; RENAME_NOREPLACE fails with
    // EEXIST instead. The lock belongs to the open folder, not to its name, so it survives the
    // rename.
    if (::syscall(SYS_renameat2, AT_FDCWD, pending.c_str(), AT_FDCWD, final_name.c_str(), RENAME_NOREPLACE) == 0) {
      folder_ = final_name;
      lock_ = fd;
      return;
    }
    const int error = errno;
    ::close(fd);
    std::error_code ignored;
    std::filesystem::remove_all(pending, ignored);
    // Only a taken name is worth another attempt, with a new random suffix; any other error ends
    // the loop.
    if (error != EEXIST) {
      raise_profile_error("Could not name the browser profile folder " + final_name.string(), error);
    }
  }
  throw SessionNotCreatedError("Could not find a free name for a browser profile folder in " + base.string());
}

BrowserProfile::~BrowserProfile() {
  // Removed while the lock is still held, so that no clean-up of another run takes the folder
  // halfway.
  remove();
  if (lock_ >= 0) {
    ::close(lock_);
  }
}

void BrowserProfile::remove() noexcept {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

int remove_stale_profiles(const std::filesystem::path& base) noexcept {
  int removed = 0;
  std::error_code error;
  std::filesystem::directory_iterator entries(base, error);
  if (error) {
    return 0;
  }
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    const bool pending = starts_with(name, PENDING_PROFILE_PREFIX);
    if (!pending && !starts_with(name, PROFILE_PREFIX)) {
      continue;
    }
    // A pending folder may not have its lock yet, so a free lock alone does not show that it was
    // abandoned; its age must show it too.
    if (pending && !older_than(entry.path(), std::chrono::duration_cast<std::chrono::seconds>(PENDING_AGE))) {
      continue;
    }
    const int lock = lock_if_unused(entry.path());
    if (lock < 0) {
      continue;
    }
    std::error_code ignored;
    if (std::filesystem::remove_all(entry.path(), ignored) > 0) {
      ++removed;
    }
    ::close(lock);
  }
  return removed;
}

}  // namespace punchtally::webdriver
