// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include <httplib.h>
#include <sys/types.h>
#include <nlohmann/json.hpp>

namespace punchtally::test_support {

// Just enough W3C WebDriver, spoken directly to chromedriver, to look at the
// stand-in portal's pages in headless Chromium. It checks the pages, not the
// project's own WebDriver client.
class RawWebDriver {
 public:
  RawWebDriver();
  ~RawWebDriver();
  RawWebDriver(const RawWebDriver&) = delete;
  RawWebDriver& operator=(const RawWebDriver&) = delete;

  void navigate(const std::string& url);
  std::string url();
  std::string title();
  nlohmann::json execute(const std::string& script, const nlohmann::json& arguments = nlohmann::json::array());

  // Element ids; an empty text when nothing matches.
  std::string find_css(const std::string& selector);
  std::string find_xpath(const std::string& xpath);
  void click(const std::string& element);
  void send_keys(const std::string& element, const std::string& text);

  std::vector<std::string> window_handles();
  std::string window_handle();
  void switch_to(const std::string& handle);
  void close_window();

  // The element reference that execute() wants as an argument.
  static nlohmann::json reference(const std::string& element);

 private:
  nlohmann::json command(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr);
  std::string find(const std::string& strategy, const std::string& value);

  pid_t driver_pid_ = -1;
  int port_ = 0;
  std::string session_;
};

}  // namespace punchtally::test_support
