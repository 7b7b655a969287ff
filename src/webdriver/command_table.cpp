// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/command_table.h"

#include "webdriver/errors.h"

namespace punchtally::webdriver {

namespace {

// Turns a command's route into a request path by putting ids in place of its placeholders. The
// endpoint's type picks the overload and so the ids asked for. Endpoint checks at compile time
// that the route fits that type, so each placeholder searched for is there and the result of find
// needs no test.
void replace_placeholder(std::string& path, std::string_view placeholder, std::string_view value,
                         std::string_view command) {
  if (value.empty()) {
    throw WebDriverError("invalid argument",
                         "The WebDriver command \"" + std::string(command) + "\" needs " + std::string(placeholder));
  }
  path.replace(path.find(placeholder), placeholder.size(), value);
}

}  // namespace

std::string command_path(const ServiceEndpoint& command) { return std::string(command.route); }

std::string command_path(const SessionEndpoint& command, std::string_view session_id) {
  std::string path(command.route);
  replace_placeholder(path, "{sessionId}", session_id, command.name);
  return path;
}

std::string command_path(const ElementEndpoint& command, std::string_view session_id, std::string_view element_id) {
  std::string path(command.route);
  replace_placeholder(path, "{sessionId}", session_id, command.name);
  // With the ids "s1" and "e2", ELEMENT_CLICK becomes "/session/s1/element/e2/click".
  replace_placeholder(path, "{elementId}", element_id, command.name);
  return path;
}

}  // namespace punchtally::webdriver
