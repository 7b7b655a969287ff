// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "slow_assets.h"

#include <string_view>

namespace punchtally::stand_in {
namespace {

// Adds a slow image and a slow script to pages and serves both. The page text is changed to point
// at two fixed paths, and the handlers for those paths wait on a shared condition variable until
// the delay has passed or the assets are released. Both sides use these constants, so links and
// routes can't drift apart.
constexpr const char* IMAGE_PATH = "/assets/banner.png";
constexpr const char* SCRIPT_PATH = "/assets/analytics.js";

// A transparent 1x1 PNG.
constexpr unsigned char PIXEL[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                                   0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                                   0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
                                   0x9c, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00, 0x01, 0x7a, 0x5e, 0xab, 0x3f,
                                   0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Marks the page, so that a test can tell whether the script has arrived.
constexpr std::string_view SCRIPT = "document.documentElement.dataset.analytics = 'loaded';\n";

// Every page asks afresh, as it would for a banner or script served
// uncacheable.
void never_cached(httplib::Response& response) { response.set_header("Cache-Control", "no-store"); }

}  // namespace

SlowAssets::SlowAssets(std::chrono::milliseconds delay) : delay_(delay) {}

std::string SlowAssets::added_to(std::string page) const {
  if (delay_.count() <= 0) return page;
  // The last closing tag is taken, so the same text earlier in the page, in a script for instance,
  // doesn't attract the assets. A page without one comes back unchanged.
  const std::size_t body_end = page.rfind("</body>");
  if (body_end == std::string::npos) return page;
  const std::string assets = std::string("<img id=\"banner\" src=\"") + IMAGE_PATH +
                             "\" alt=\"\" width=\"1\" height=\"1\">\n<script async src=\"" + SCRIPT_PATH +
                             "\"></script>\n";
  page.insert(body_end, assets);
  return page;
}

void SlowAssets::install(httplib::Server& server) {
  // The handlers keep a pointer to this object, so it must outlive the server's use of them.
  server.Get(IMAGE_PATH, [this](const httplib::Request&, httplib::Response& response) {
    hold_back();
    never_cached(response);
    response.set_content(reinterpret_cast<const char*>(PIXEL), sizeof PIXEL, "image/png");
  });
  server.Get(SCRIPT_PATH, [this](const httplib::Request&, httplib::Response& response) {
    hold_back();
    never_cached(response);
    response.set_content(std::string(SCRIPT), "text/javascript");
  });
}

void SlowAssets::release() {
  {
    // The flag is set under the mutex, so a waiter can't miss the change between testing it and
    // going to sleep. Nothing resets it: later requests are answered without delay too.
    const std::lock_guard lock(mutex_);
    released_ = true;
  }
  released_changed_.notify_all();
}

void SlowAssets::hold_back() {
  std::unique_lock lock(mutex_);
  // Waiting gives up the mutex, so several requests can be held at the same time. The predicate
  // ignores spurious wake-ups and returns at once if the release came first.
  released_changed_.wait_for(lock, delay_, [this] { return released_; });
}

}  // namespace punchtally::stand_in
