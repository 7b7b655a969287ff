// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include <httplib.h>

namespace punchtally::stand_in {

// The banners and analytics scripts of a real portal page: an image and an
// async script that each arrive a while after the page itself, so that the
// page is usable long before its load event. With no delay, pages carry
// neither.
class SlowAssets {
 public:
  explicit SlowAssets(std::chrono::milliseconds delay);

  // The page with the image and the script added at the end of its body;
  // unchanged when there is no delay.
  std::string added_to(std::string page) const;

  // Serves the two assets, each after the delay.
  void install(httplib::Server& server);

  // Ends every wait at once, so that the server can stop without waiting for
  // the assets still on their way.
  void release();

 private:
  // Waits out the delay unless released first.
  void hold_back();

  std::chrono::milliseconds delay_;
  std::mutex mutex_;
  std::condition_variable released_changed_;
  bool released_ = false;
};

}  // namespace punchtally::stand_in
