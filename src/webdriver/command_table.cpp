#include "webdriver/command_table.h"

#include <array>

#include "webdriver/errors.h"

namespace punchtally::webdriver {

namespace {

constexpr std::array COMMANDS{
    Endpoint{"Status", "GET", "/status"},
    Endpoint{"New Session", "POST", "/session"},
    Endpoint{"Delete Session", "DELETE", "/session/{sessionId}"},
    Endpoint{"Navigate To", "POST", "/session/{sessionId}/url"},
    Endpoint{"Get Current URL", "GET", "/session/{sessionId}/url"},
    Endpoint{"Get Title", "GET", "/session/{sessionId}/title"},
    Endpoint{"Get Window Handles", "GET", "/session/{sessionId}/window/handles"},
    Endpoint{"Switch To Window", "POST", "/session/{sessionId}/window"},
    Endpoint{"Find Element", "POST", "/session/{sessionId}/element"},
    Endpoint{"Find Elements", "POST", "/session/{sessionId}/elements"},
    Endpoint{"Find Element From Element", "POST", "/session/{sessionId}/element/{elementId}/element"},
    Endpoint{"Find Elements From Element", "POST", "/session/{sessionId}/element/{elementId}/elements"},
    Endpoint{"Element Click", "POST", "/session/{sessionId}/element/{elementId}/click"},
    Endpoint{"Element Clear", "POST", "/session/{sessionId}/element/{elementId}/clear"},
    Endpoint{"Element Send Keys", "POST", "/session/{sessionId}/element/{elementId}/value"},
    Endpoint{"Get Element Text", "GET", "/session/{sessionId}/element/{elementId}/text"},
    Endpoint{"Is Element Displayed", "GET", "/session/{sessionId}/element/{elementId}/displayed"},
    Endpoint{"Is Element Enabled", "GET", "/session/{sessionId}/element/{elementId}/enabled"},
    Endpoint{"Execute Script", "POST", "/session/{sessionId}/execute/sync"},
};

void replace_placeholder(std::string& path, std::string_view placeholder, std::string_view value,
                         std::string_view command) {
  const auto at = path.find(placeholder);
  if (at == std::string::npos) {
    return;
  }
  if (value.empty()) {
    throw WebDriverError("invalid argument",
                         "The WebDriver command \"" + std::string(command) + "\" needs " + std::string(placeholder));
  }
  path.replace(at, placeholder.size(), value);
}

}  // namespace

const Endpoint& find_command(std::string_view name) {
  for (const Endpoint& command : COMMANDS) {
    if (command.name == name) {
      return command;
    }
  }
  throw WebDriverError("unknown command", "Unknown WebDriver command \"" + std::string(name) + "\"");
}

std::string command_path(const Endpoint& command, std::string_view session_id,
                         const std::vector<std::string>& route_params) {
  std::string path(command.route);
  replace_placeholder(path, "{sessionId}", session_id, command.name);
  replace_placeholder(path, "{elementId}", route_params.empty() ? std::string_view{} : route_params.front(),
                      command.name);
  return path;
}

}  // namespace punchtally::webdriver
