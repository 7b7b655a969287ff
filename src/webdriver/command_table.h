// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace punchtally::webdriver {

enum class HttpMethod { Get, Post, Delete };

constexpr std::string_view method_text(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get:
      return "GET";
    case HttpMethod::Post:
      return "POST";
    case HttpMethod::Delete:
      return "DELETE";
  }
  return {};
}

// What a route addresses: the driver service itself, one session, or one
// element of a session. The scope decides which ids a command needs.
enum class Scope { Service, Session, Element };

inline constexpr std::string_view SESSION_ROUTE = "/session/{sessionId}";
inline constexpr std::string_view ELEMENT_ROUTE = "/session/{sessionId}/element/{elementId}";

// The scope of a route: no placeholder is the service; a route that starts
// with the session's route and has no other placeholder is the session; one
// that starts with the element's route and has no other is the element.
// Nothing for a route of any other form.
constexpr std::optional<Scope> route_scope(std::string_view route) {
  if (route.empty() || route.front() != '/') return std::nullopt;
  Scope scope = Scope::Service;
  std::string_view rest = route;
  if (route.starts_with(ELEMENT_ROUTE)) {
    scope = Scope::Element;
    rest = route.substr(ELEMENT_ROUTE.size());
  } else if (route.starts_with(SESSION_ROUTE)) {
    scope = Scope::Session;
    rest = route.substr(SESSION_ROUTE.size());
  }
  if (!rest.empty() && rest.front() != '/') return std::nullopt;
  if (rest.find_first_of("{}") != std::string_view::npos) return std::nullopt;
  return scope;
}

// Whether a command's body holds text that a person typed, a password among
// them. A driver may quote the body in the trace or the data of its error
// reply, so the error of such a command keeps neither.
enum class Body : unsigned char { Plain, TypedText };

// One W3C WebDriver command: its name in the standard, HTTP method and route.
// Endpoints are made at compile time: a route that does not fit the scope of
// its type does not compile.
template <Scope SCOPE>
struct Endpoint {
  consteval Endpoint(std::string_view command_name, HttpMethod command_method, std::string_view command_route,
                     Body command_body = Body::Plain)
      : name(command_name), method(command_method), route(command_route), body(command_body) {
    if (route_scope(route) != SCOPE) {
      throw "the route does not fit the scope of the endpoint";
    }
  }

  std::string_view name;
  HttpMethod method;
  std::string_view route;
  Body body;
};

using ServiceEndpoint = Endpoint<Scope::Service>;
using SessionEndpoint = Endpoint<Scope::Session>;
using ElementEndpoint = Endpoint<Scope::Element>;

// The commands this client sends, as the W3C standard names and routes them.
inline constexpr ServiceEndpoint STATUS{"Status", HttpMethod::Get, "/status"};
inline constexpr ServiceEndpoint NEW_SESSION{"New Session", HttpMethod::Post, "/session"};
inline constexpr SessionEndpoint NAVIGATE_TO{"Navigate To", HttpMethod::Post, "/session/{sessionId}/url"};
inline constexpr SessionEndpoint GET_CURRENT_URL{"Get Current URL", HttpMethod::Get, "/session/{sessionId}/url"};
inline constexpr SessionEndpoint GET_TITLE{"Get Title", HttpMethod::Get, "/session/{sessionId}/title"};
inline constexpr SessionEndpoint GET_WINDOW_HANDLE{"Get Window Handle", HttpMethod::Get, "/session/{sessionId}/window"};
inline constexpr SessionEndpoint GET_WINDOW_HANDLES{"Get Window Handles", HttpMethod::Get,
                                                    "/session/{sessionId}/window/handles"};
inline constexpr SessionEndpoint SWITCH_TO_WINDOW{"Switch To Window", HttpMethod::Post, "/session/{sessionId}/window"};
inline constexpr SessionEndpoint CLOSE_WINDOW{"Close Window", HttpMethod::Delete, "/session/{sessionId}/window"};
inline constexpr SessionEndpoint FIND_ELEMENT{"Find Element", HttpMethod::Post, "/session/{sessionId}/element"};
inline constexpr SessionEndpoint FIND_ELEMENTS{"Find Elements", HttpMethod::Post, "/session/{sessionId}/elements"};
inline constexpr SessionEndpoint EXECUTE_SCRIPT{"Execute Script", HttpMethod::Post,
                                                "/session/{sessionId}/execute/sync"};
inline constexpr SessionEndpoint GET_ALERT_TEXT{"Get Alert Text", HttpMethod::Get, "/session/{sessionId}/alert/text"};
inline constexpr SessionEndpoint ACCEPT_ALERT{"Accept Alert", HttpMethod::Post, "/session/{sessionId}/alert/accept"};
inline constexpr SessionEndpoint DISMISS_ALERT{"Dismiss Alert", HttpMethod::Post, "/session/{sessionId}/alert/dismiss"};
inline constexpr ElementEndpoint FIND_ELEMENT_FROM_ELEMENT{"Find Element From Element", HttpMethod::Post,
                                                           "/session/{sessionId}/element/{elementId}/element"};
inline constexpr ElementEndpoint FIND_ELEMENTS_FROM_ELEMENT{"Find Elements From Element", HttpMethod::Post,
                                                            "/session/{sessionId}/element/{elementId}/elements"};
inline constexpr ElementEndpoint ELEMENT_CLICK{"Element Click", HttpMethod::Post,
                                               "/session/{sessionId}/element/{elementId}/click"};
inline constexpr ElementEndpoint ELEMENT_CLEAR{"Element Clear", HttpMethod::Post,
                                               "/session/{sessionId}/element/{elementId}/clear"};
inline constexpr ElementEndpoint ELEMENT_SEND_KEYS{"Element Send Keys", HttpMethod::Post,
                                                   "/session/{sessionId}/element/{elementId}/value", Body::TypedText};
inline constexpr ElementEndpoint GET_ELEMENT_TEXT{"Get Element Text", HttpMethod::Get,
                                                  "/session/{sessionId}/element/{elementId}/text"};
inline constexpr ElementEndpoint IS_ELEMENT_DISPLAYED{"Is Element Displayed", HttpMethod::Get,
                                                      "/session/{sessionId}/element/{elementId}/displayed"};
inline constexpr ElementEndpoint IS_ELEMENT_ENABLED{"Is Element Enabled", HttpMethod::Get,
                                                    "/session/{sessionId}/element/{elementId}/enabled"};

// The route with its placeholders replaced by the ids. Raises WebDriverError
// for an empty id: a session that has none yet, an element without a reference.
std::string command_path(const ServiceEndpoint& command);
std::string command_path(const SessionEndpoint& command, std::string_view session_id);
std::string command_path(const ElementEndpoint& command, std::string_view session_id, std::string_view element_id);

}  // namespace punchtally::webdriver
