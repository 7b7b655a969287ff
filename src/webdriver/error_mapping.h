#pragma once

#include <exception>

#include <nlohmann/json.hpp>

namespace punchtally::webdriver {

// Raises the error of the family that a W3C error reply
// ({"value":{"error","message","stacktrace"}}) stands for. A reply that is not
// of that shape raises a WebDriverError that says so.
[[noreturn]] void throw_error_reply(long http_status, const nlohmann::json& reply);

}  // namespace punchtally::webdriver
