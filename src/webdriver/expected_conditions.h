// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "webdriver/element.h"
#include "webdriver/locator.h"
#include "webdriver/session.h"

namespace punchtally::webdriver::conditions {

// The first element the locator finds, once one exists.
std::function<std::optional<Element>(Session&)> presence_of_element_located(Locator locator);
// The first element the locator finds, once it is displayed.
std::function<std::optional<Element>(Session&)> visibility_of_element_located(Locator locator);
// The first element the locator finds, once it is displayed and enabled.
std::function<std::optional<Element>(Session&)> element_to_be_clickable(Locator locator);
// The page title does not contain the text (a missing title counts as empty).
std::function<bool(Session&)> title_does_not_contain(std::string text);
// More than `count` window handles exist.
std::function<bool(Session&)> number_of_windows_greater_than(std::size_t count);

}  // namespace punchtally::webdriver::conditions
