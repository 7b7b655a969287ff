// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string_view>

namespace punchtally::webdriver {

// The start of every browser profile folder's name; folders being made start
// with the pending prefix until they are locked.
inline constexpr std::string_view PROFILE_PREFIX = "punchtally-browser-";
inline constexpr std::string_view PENDING_PROFILE_PREFIX = ".punchtally-browser-new-";

// A private folder (0700) for one browser session: it holds the temporary
// folder of the driver service and the browser, where the driver service
// makes the browser's profile (user data), so that removing it leaves nothing
// of the session behind. While it is in use its folder is locked (flock),
// through a descriptor that the guard process holds as long as the session's
// processes run.
class BrowserProfile {
 public:
  // Makes a new, locked folder in `base`. Raises SessionNotCreatedError.
  explicit BrowserProfile(const std::filesystem::path& base = std::filesystem::temp_directory_path());
  ~BrowserProfile();
  BrowserProfile(const BrowserProfile&) = delete;
  BrowserProfile& operator=(const BrowserProfile&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path temporary() const { return folder_ / "tmp"; }
  // The descriptor that holds the lock.
  int lock_descriptor() const { return lock_; }

  // Removes the folder and everything in it, if it is still there.
  void remove() noexcept;

 private:
  std::filesystem::path folder_;
  int lock_ = -1;
};

// Removes the profile folders in `base` that this user's runs left behind
// when they were killed: a folder of ours whose lock nobody holds. Folders
// still being made are left alone for a minute. Returns how many it removed.
int remove_stale_profiles(const std::filesystem::path& base = std::filesystem::temp_directory_path()) noexcept;

}  // namespace punchtally::webdriver
