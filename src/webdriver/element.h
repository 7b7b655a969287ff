// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "webdriver/locator.h"

namespace punchtally::webdriver {

class Session;

// A reference to one element of the session's current page. It keeps the
// session object alive; commands fail with StaleElementReferenceError once
// the page has gone.
class Element {
 public:
  Element(std::shared_ptr<Session> session, std::string id);

  // The W3C web element reference, for script arguments.
  nlohmann::json to_json() const;

  void click() const;
  void clear() const;
  void send_keys(std::string_view text) const;
  std::string text() const;
  bool is_displayed() const;
  bool is_enabled() const;
  Element find_element(const Locator& locator) const;
  std::vector<Element> find_elements(const Locator& locator) const;

 private:
  std::shared_ptr<Session> session_;
  std::string id_;
};

}  // namespace punchtally::webdriver
