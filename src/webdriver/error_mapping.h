// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "webdriver/command_table.h"
#include "webdriver/errors.h"

namespace punchtally::webdriver {

// How much of the driver's stack trace, and of its data, an error keeps: a
// trace of a few dozen frames, where some drivers send hundreds.
inline constexpr std::size_t DRIVER_DETAIL_LIMIT = 4000;

// Raises the type of the family that stands for a W3C error code, or a plain
// WebDriverError carrying the code when the code has no type of its own.
[[noreturn]] void throw_error_code(std::string_view code, const std::string& message, DriverDetail detail = {});

// Raises the error of the family that a W3C error reply
// ({"value":{"error","message","stacktrace","data"}}) stands for, with the
// reply's stack trace and data unless the command's body is typed text. A
// reply that is not of that shape raises a WebDriverError that says so.
[[noreturn]] void throw_error_reply(long http_status, const nlohmann::json& reply, Body body = Body::Plain);

}  // namespace punchtally::webdriver
