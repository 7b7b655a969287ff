// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace punchtally::webdriver {

// Raises the type of the family that stands for a W3C error code, or a plain
// WebDriverError carrying the code when the code has no type of its own.
[[noreturn]] void throw_error_code(std::string_view code, const std::string& message);

// Raises the error of the family that a W3C error reply
// ({"value":{"error","message","stacktrace"}}) stands for. A reply that is not
// of that shape raises a WebDriverError that says so.
[[noreturn]] void throw_error_reply(long http_status, const nlohmann::json& reply);

}  // namespace punchtally::webdriver
