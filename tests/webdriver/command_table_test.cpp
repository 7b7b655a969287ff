// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/command_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "webdriver/errors.h"

namespace punchtally::webdriver {
namespace {

// Checks the WebDriver command table: the name, method and route of each listed command, the
// errors for missing ids and the scope worked out from a route. The request overloads turn an
// endpoint into one line of text, and the endpoint's type picks the overload and with it the ids
// that command_path receives. The cases hold callables, so paths are built inside the running
// test, where a raised error can be caught. Route scopes are checked both while compiling and at
// run time.
std::string request(std::string_view name, HttpMethod method, const std::string& path) {
  return std::string(name) + ": " + std::string(method_text(method)) + " " + path;
}
// A service endpoint has no placeholder to fill, so its path takes no id.
std::string request(const ServiceEndpoint& endpoint) {
  return request(endpoint.name, endpoint.method, command_path(endpoint));
}
// The fixed id "s1" shows up in the expected text, which proves that it was put in the right
// place.
std::string request(const SessionEndpoint& endpoint) {
  return request(endpoint.name, endpoint.method, command_path(endpoint, "s1"));
}
// Two different ids reveal a swap: the session must land before the element, as in
// /session/s1/element/e7/click.
std::string request(const ElementEndpoint& endpoint) {
  return request(endpoint.name, endpoint.method, command_path(endpoint, "s1", "e7"));
}

// Each command as the W3C WebDriver standard's endpoint table writes it, with
// the session id "s1" and the element id "e7" put in its route.
struct EndpointCase {
  const char* name;
  // Hides the three endpoint types behind one signature, so a single list can hold all cases; the
  // lambda's call settles the overload.
  std::function<std::string()> request;
  // Written as "name: METHOD path", the form that request() makes.
  std::string expected;
};

// Keeps a failing case readable in GoogleTest's output, as the std::function inside has no useful
// text form.
void PrintTo(const EndpointCase& c, std::ostream* out) { *out << c.name; }

class CommandTable : public testing::TestWithParam<EndpointCase> {};

TEST_P(CommandTable, NamesTheStandardsCommandMethodAndRoute) { EXPECT_EQ(GetParam().request(), GetParam().expected); }

// Several commands share a route and differ only in method: /session/s1/window is GET for the
// handle, POST for the switch and DELETE for closing. Comparing the whole line catches a mix-up of
// the two.
INSTANTIATE_TEST_SUITE_P(
    W3C, CommandTable,
    testing::Values(
        EndpointCase{"Status", [] { return request(STATUS); }, "Status: GET /status"},
        EndpointCase{"NewSession", [] { return request(NEW_SESSION); }, "New Session: POST /session"},
        EndpointCase{"NavigateTo", [] { return request(NAVIGATE_TO); }, "Navigate To: POST /session/s1/url"},
        EndpointCase{"GetCurrentUrl", [] { return request(GET_CURRENT_URL); }, "Get Current URL: GET /session/s1/url"},
        EndpointCase{"GetTitle", [] { return request(GET_TITLE); }, "Get Title: GET /session/s1/title"},
        EndpointCase{"GetWindowHandle", [] { return request(GET_WINDOW_HANDLE); },
                     "Get Window Handle: GET /session/s1/window"},
        EndpointCase{"GetWindowHandles", [] { return request(GET_WINDOW_HANDLES); },
                     "Get Window Handles: GET /session/s1/window/handles"},
        EndpointCase{"SwitchToWindow", [] { return request(SWITCH_TO_WINDOW); },
                     "Switch To Window: POST /session/s1/window"},
        EndpointCase{"CloseWindow", [] { return request(CLOSE_WINDOW); }, "Close Window: DELETE /session/s1/window"},
        EndpointCase{"FindElement", [] { return request(FIND_ELEMENT); }, "Find Element: POST /session/s1/element"},
        EndpointCase{"FindElements", [] { return request(FIND_ELEMENTS); }, "Find Elements: POST /session/s1/elements"},
        EndpointCase{"ExecuteScript", [] { return request(EXECUTE_SCRIPT); },
                     "Execute Script: POST /session/s1/execute/sync"},
        EndpointCase{"GetAlertText", [] { return request(GET_ALERT_TEXT); },
                     "Get Alert Text: GET /session/s1/alert/text"},
        EndpointCase{"AcceptAlert", [] { return request(ACCEPT_ALERT); },
                     "Accept Alert: POST /session/s1/alert/accept"},
        EndpointCase{"DismissAlert", [] { return request(DISMISS_ALERT); },
                     "Dismiss Alert: POST /session/s1/alert/dismiss"},
        EndpointCase{"FindElementFromElement", [] { return request(FIND_ELEMENT_FROM_ELEMENT); },
                     "Find Element From Element: POST /session/s1/element/e7/element"},
        EndpointCase{"FindElementsFromElement", [] { return request(FIND_ELEMENTS_FROM_ELEMENT); },
                     "Find Elements From Element: POST /session/s1/element/e7/elements"},
        EndpointCase{"ElementClick", [] { return request(ELEMENT_CLICK); },
                     "Element Click: POST /session/s1/element/e7/click"},
        EndpointCase{"ElementClear", [] { return request(ELEMENT_CLEAR); },
                     "Element Clear: POST /session/s1/element/e7/clear"},
        EndpointCase{"ElementSendKeys", [] { return request(ELEMENT_SEND_KEYS); },
                     "Element Send Keys: POST /session/s1/element/e7/value"},
        EndpointCase{"GetElementText", [] { return request(GET_ELEMENT_TEXT); },
                     "Get Element Text: GET /session/s1/element/e7/text"},
        EndpointCase{"IsElementDisplayed", [] { return request(IS_ELEMENT_DISPLAYED); },
                     "Is Element Displayed: GET /session/s1/element/e7/displayed"},
        EndpointCase{"IsElementEnabled", [] { return request(IS_ELEMENT_ENABLED); },
                     "Is Element Enabled: GET /session/s1/element/e7/enabled"}),
    [](const testing::TestParamInfo<EndpointCase>& tested) { return std::string(tested.param.name); });

struct MissingIdCase {
  const char* name;
  // Called for its error alone; the path it would return is dropped.
  std::function<void()> path;
  std::string expected_message;
};

void PrintTo(const MissingIdCase& c, std::ostream* out) { *out << c.name; }

class CommandPathMissingId : public testing::TestWithParam<MissingIdCase> {};

// Fails if the call returns at all. An error of another type is not caught here, and GoogleTest
// reports it as a failure of its own.
TEST_P(CommandPathMissingId, RaisesNamingTheCommandAndTheId) {
  try {
    GetParam().path();
    // Reached only when nothing was raised; FAIL records the failure and returns from the test.
    FAIL() << "no error raised";
  } catch (const WebDriverError& error) {
    EXPECT_EQ(error.error(), "invalid argument");
    // The expected side is a std::string, so the characters are compared, not pointers.
    EXPECT_EQ(error.what(), GetParam().expected_message);
  }
}

// An empty id counts as missing. The message names the placeholder that lacks its value, so with
// an empty session and the element "e7" it must name {sessionId}, not {elementId}.
INSTANTIATE_TEST_SUITE_P(
    Ids, CommandPathMissingId,
    testing::Values(MissingIdCase{"NoSession", [] { command_path(GET_TITLE, ""); },
                                  "The WebDriver command \"Get Title\" needs {sessionId}"},
                    MissingIdCase{"NoSessionForAnElement", [] { command_path(ELEMENT_CLICK, "", "e7"); },
                                  "The WebDriver command \"Element Click\" needs {sessionId}"},
                    MissingIdCase{"NoElement", [] { command_path(ELEMENT_CLICK, "s1", ""); },
                                  "The WebDriver command \"Element Click\" needs {elementId}"}),
    [](const testing::TestParamInfo<MissingIdCase>& tested) { return std::string(tested.param.name); });

// The scope check runs while compiling: an endpoint whose route has another
// scope than its type is no constant and stops the build.
static_assert(route_scope("/session/{sessionId}/element/{elementId}/click") == Scope::Element);
// Placeholder names are matched with their case: {sessionid} with a small "i" gives no scope, not
// a service scope.
static_assert(!route_scope("/session/{sessionid}/url").has_value());

struct RouteCase {
  const char* name;
  std::string_view route;
  // Holds nullopt for a route that is malformed, which differs from Scope::Service, the answer for
  // a sound route without placeholders.
  std::optional<Scope> scope;
};

void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.name; }

class RouteScope : public testing::TestWithParam<RouteCase> {};

// Calls at run time the same function that the static_asserts evaluate while compiling, so a wrong
// scope shows up as a named test case.
TEST_P(RouteScope, FollowsThePlaceholders) { EXPECT_EQ(route_scope(GetParam().route), GetParam().scope); }

// A placeholder must fill its whole path segment, so "{sessionId}x" is refused. An element without
// a session before it, an unknown name beside a known one, and a brace without its partner each
// spoil the whole route, even when the rest of it would give a scope.
INSTANTIATE_TEST_SUITE_P(
    Routes, RouteScope,
    testing::Values(RouteCase{"Status", "/status", Scope::Service}, RouteCase{"NewSession", "/session", Scope::Service},
                    RouteCase{"Session", "/session/{sessionId}", Scope::Session},
                    RouteCase{"SessionCommand", "/session/{sessionId}/window/handles", Scope::Session},
                    RouteCase{"Element", "/session/{sessionId}/element/{elementId}", Scope::Element},
                    RouteCase{"ElementCommand", "/session/{sessionId}/element/{elementId}/text", Scope::Element},
                    RouteCase{"Empty", "", std::nullopt}, RouteCase{"NoLeadingSlash", "session", std::nullopt},
                    RouteCase{"MisspelledPlaceholder", "/session/{sessionid}/url", std::nullopt},
                    RouteCase{"PlaceholderRunsOn", "/session/{sessionId}x", std::nullopt},
                    RouteCase{"UnknownPlaceholder", "/session/{sessionId}/shadow/{shadowId}", std::nullopt},
                    RouteCase{"ElementWithoutSession", "/element/{elementId}", std::nullopt},
                    RouteCase{"UnclosedPlaceholder", "/session/{sessionId}/element/{elementId", std::nullopt},
                    RouteCase{"StrayBrace", "/session/{sessionId}/url}", std::nullopt}),
    [](const testing::TestParamInfo<RouteCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace punchtally::webdriver
