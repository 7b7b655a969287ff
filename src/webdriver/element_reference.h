// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "webdriver/element.h"

namespace punchtally::webdriver {

// The key under which W3C WebDriver names an element in JSON.
inline constexpr std::string_view ELEMENT_KEY = "element-6066-11e4-a52e-4f735466cecf";

// The element that a reply value names; raises WebDriverError when the value
// is no element reference.
Element element_from(std::shared_ptr<Session> session, const nlohmann::json& value);
std::vector<Element> elements_from(const std::shared_ptr<Session>& session, const nlohmann::json& value);

}  // namespace punchtally::webdriver
