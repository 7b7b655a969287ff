#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace punchtally::webdriver {

// One W3C WebDriver command: its name in the standard, HTTP method and route.
// A route holds the placeholders {sessionId} and {elementId}.
struct Endpoint {
  std::string_view name;
  std::string_view method;
  std::string_view route;
};

// The command of that name; raises WebDriverError for an unknown name.
const Endpoint& find_command(std::string_view name);

// The route with {sessionId} replaced by the session id and {elementId} by the
// first route parameter. Raises WebDriverError when a parameter is missing.
std::string command_path(const Endpoint& command, std::string_view session_id,
                         const std::vector<std::string>& route_params);

}  // namespace punchtally::webdriver
