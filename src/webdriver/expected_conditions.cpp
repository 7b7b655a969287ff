// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/expected_conditions.h"

namespace punchtally::webdriver::conditions {

// Builds conditions that query the session afresh on each call and own their locator, text or
// count, so they may outlive the builder's arguments. The element conditions return nullopt for an
// element that does not qualify yet, but an error raised by the lookup passes through to the
// caller.
std::function<std::optional<Element>(Session&)> presence_of_element_located(Locator locator) {
  return [locator = std::move(locator)](Session& session) -> std::optional<Element> {
    return session.find_element(locator);
  };
}

std::function<std::optional<Element>(Session&)> visibility_of_element_located(Locator locator) {
  return [locator = std::move(locator)](Session& session) -> std::optional<Element> {
    Element element = session.find_element(locator);
    if (!element.is_displayed()) {
      return std::nullopt;
    }
    return element;
  };
}

std::function<std::optional<Element>(Session&)> element_to_be_clickable(Locator locator) {
  return [locator = std::move(locator)](Session& session) -> std::optional<Element> {
    Element element = session.find_element(locator);
    // A hidden element is not asked whether it is enabled, which saves a command.
    if (!element.is_displayed() || !element.is_enabled()) {
      return std::nullopt;
    }
    return element;
  };
}

std::function<bool(Session&)> title_does_not_contain(std::string text) {
  // An empty text is found at position 0 of every title, so the condition then never holds.
  return [text = std::move(text)](Session& session) { return session.title().find(text) == std::string::npos; };
}

std::function<bool(Session&)> number_of_windows_greater_than(std::size_t count) {
  // Strictly greater: a count of 1 needs two windows.
  return [count](Session& session) { return session.window_handles().size() > count; };
}

}  // namespace punchtally::webdriver::conditions
