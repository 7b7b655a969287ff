// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "webdriver/locator.h"

namespace punchtally::webdriver {

// The text as a CSS string literal in double quotes, escaped the way CSSOM
// serialises strings, so that any id can go into an attribute selector.
std::string css_string(std::string_view text);

// The body of a Find Element(s) command: {"using", "value"}. W3C WebDriver has
// no id strategy, so an id becomes the CSS selector [id="..."].
nlohmann::json locator_strategy(const Locator& locator);

}  // namespace punchtally::webdriver
