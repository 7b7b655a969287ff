// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace punchtally::webdriver {

// Pairs a way of searching with the text to search for; the by_ helpers build the pair by moving
// the string in, and locator_strategy() turns it into a find command's body.
enum class By { Id, TagName, CssSelector, XPath };

struct Locator {
  By by;
  std::string value;
};

inline Locator by_id(std::string id) { return {By::Id, std::move(id)}; }
inline Locator by_tag_name(std::string tag) { return {By::TagName, std::move(tag)}; }
inline Locator by_css(std::string selector) { return {By::CssSelector, std::move(selector)}; }
inline Locator by_xpath(std::string expression) { return {By::XPath, std::move(expression)}; }

}  // namespace punchtally::webdriver
