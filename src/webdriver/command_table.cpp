#include "webdriver/command_table.h"

#include <array>

#include "webdriver/errors.h"

namespace webdriver {

namespace {

constexpr std::array COMMANDS{
    CommandSpec{"Status", "GET", "/status"},
    CommandSpec{"New Session", "POST", "/session"},
    CommandSpec{"Delete Session", "DELETE", "/session/{sessionId}"},
    CommandSpec{"Navigate To", "POST", "/session/{sessionId}/url"},
    CommandSpec{"Get Current URL", "GET", "/session/{sessionId}/url"},
    CommandSpec{"Get Title", "GET", "/session/{sessionId}/title"},
    CommandSpec{"Get Window Handles", "GET", "/session/{sessionId}/window/handles"},
    CommandSpec{"Switch To Window", "POST", "/session/{sessionId}/window"},
    CommandSpec{"Find Element", "POST", "/session/{sessionId}/element"},
    CommandSpec{"Find Elements", "POST", "/session/{sessionId}/elements"},
    CommandSpec{"Find Element From Element", "POST", "/session/{sessionId}/element/{elementId}/element"},
    CommandSpec{"Find Elements From Element", "POST", "/session/{sessionId}/element/{elementId}/elements"},
    CommandSpec{"Element Click", "POST", "/session/{sessionId}/element/{elementId}/click"},
    CommandSpec{"Element Clear", "POST", "/session/{sessionId}/element/{elementId}/clear"},
    CommandSpec{"Element Send Keys", "POST", "/session/{sessionId}/element/{elementId}/value"},
    CommandSpec{"Get Element Text", "GET", "/session/{sessionId}/element/{elementId}/text"},
    CommandSpec{"Is Element Displayed", "GET", "/session/{sessionId}/element/{elementId}/displayed"},
    CommandSpec{"Is Element Enabled", "GET", "/session/{sessionId}/element/{elementId}/enabled"},
    CommandSpec{"Execute Script", "POST", "/session/{sessionId}/execute/sync"},
};

void replace_placeholder(std::string& path, std::string_view placeholder, std::string_view value,
                         std::string_view command) {
  const auto at = path.find(placeholder);
  if (at == std::string::npos) {
    return;
  }
  if (value.empty()) {
    throw WebDriverError("invalid argument", "The WebDriver command \"" + std::string(command) + "\" needs " +
                                                 std::string(placeholder));
  }
  path.replace(at, placeholder.size(), value);
}

}  // namespace

const CommandSpec& find_command(std::string_view name) {
  for (const CommandSpec& command : COMMANDS) {
    if (command.name == name) {
      return command;
    }
  }
  throw WebDriverError("unknown command", "Unknown WebDriver command \"" + std::string(name) + "\"");
}

std::string command_path(const CommandSpec& command, std::string_view session_id,
                         const std::vector<std::string>& route_params) {
  std::string path(command.route);
  replace_placeholder(path, "{sessionId}", session_id, command.name);
  replace_placeholder(path, "{elementId}", route_params.empty() ? std::string_view{} : route_params.front(),
                      command.name);
  return path;
}

}  // namespace webdriver
