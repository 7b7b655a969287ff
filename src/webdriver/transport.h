// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "webdriver/command_table.h"

typedef void CURL;
typedef void CURLM;
struct curl_slist;

namespace punchtally::webdriver {

// HTTP to one driver service over a single kept-alive connection. Requests
// from several threads are sent one at a time.
class Transport {
 public:
  // Every request gives up after `timeout`, so a hung driver service cannot
  // hang its caller; navigation can be slow, hence the generous default. A
  // stop requested through `stop` ends the request in flight at once, and
  // every later one before it starts, with StopRequestedError.
  explicit Transport(std::string base_url, std::chrono::milliseconds timeout = std::chrono::seconds(120),
                     std::stop_token stop = {});
  ~Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  // Sends one request and returns the reply's "value". A body of null sends
  // none. Raises TransportError when the service cannot be reached and the
  // mapped error of the family for an error reply; `kind` tells the mapping
  // whether the body is typed text.
  nlohmann::json send(std::string_view method, const std::string& path, const nlohmann::json& body,
                      Body kind = Body::Plain);

  // True once a stop has ended a request before its reply: the driver
  // service may still be carrying that command out.
  bool abandoned_a_request() const { return abandoned_; }

 private:
  // Runs the transfer set up on the handle and returns its CURLcode, or
  // nothing when a stop ended it.
  std::optional<int> perform();

  std::mutex mutex_;
  std::string base_url_;
  std::chrono::milliseconds timeout_;
  std::stop_token stop_;
  std::atomic<bool> abandoned_ = false;
  CURL* handle_ = nullptr;
  // The handle runs inside it, so that a stop can wake the wait for the
  // reply from another thread.
  CURLM* multi_ = nullptr;
  curl_slist* headers_ = nullptr;
};

}  // namespace punchtally::webdriver
