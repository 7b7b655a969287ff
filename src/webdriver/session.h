// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "process/process_tree.h"
#include "webdriver/command_table.h"
#include "webdriver/element.h"
#include "webdriver/locator.h"

namespace punchtally::webdriver {

// When a navigation counts as done: Normal at the page's load event, after
// its last image and script; Eager once the document is parsed; None at once.
enum class PageLoadStrategy { Normal, Eager, None };

// How a user prompt that the browser shows is answered.
enum class PromptAnswer { Accept, Dismiss };
// Hears the text of a prompt that blocked a command and decides its answer.
using PromptHandler = std::function<PromptAnswer(const std::string& text)>;

struct ChromiumOptions {
  std::string binary;                  // browser executable
  std::vector<std::string> arguments;  // command-line arguments, in order
  // How long a navigation, or a command that waits for one, may wait for its
  // page before it fails with PageLoadTimeoutError.
  std::chrono::milliseconds page_load_timeout = std::chrono::seconds(30);
  PageLoadStrategy page_load = PageLoadStrategy::Normal;  // the WebDriver default
  std::stop_token stop{};                                 // a stop request ends the session's waits
  // The driver leaves every prompt open for the client (the capability
  // unhandledPromptBehavior "ignore"), so that a confirm the person asked
  // for is not dismissed behind the tool's back. With a handler, a command
  // that an open prompt blocked has the prompt answered as the handler says
  // and is sent again; without one, UnexpectedAlertOpenError reaches the
  // caller.
  PromptHandler prompt_handler{};
};

// The HTTP limit of every command of a session whose page-load limit is
// given: above each limit of the driver service, so that the driver service,
// which can say what did not answer, is always the one that times out.
std::chrono::milliseconds command_timeout_for(std::chrono::milliseconds page_load_timeout);

class DriverService;
class Transport;

// One W3C WebDriver session with a Chromium-family browser, through a driver
// service (chromedriver) that this object starts and owns. Commands may come
// from several threads; they are sent one at a time. Releasing the object
// without quit() stops the driver service's whole process tree.
class Session : public std::enable_shared_from_this<Session> {
 public:
  // Starts chromedriver (found on PATH, then the usual install locations) on a
  // free loopback port and opens a session. Raises SessionNotCreatedError or
  // another WebDriverError with a message a user can act on.
  static std::shared_ptr<Session> start(const ChromiumOptions& options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Stops the driver service's whole tree, the browser with it, and removes
  // the profile folder; raises the transport's error when the driver service
  // no longer answered.
  void quit();

  void navigate(std::string_view url);
  std::string title();
  std::string current_url();
  // The current tab's handle; NoSuchWindowError when that tab was closed.
  std::string window_handle();
  std::vector<std::string> window_handles();
  void switch_to_window(const std::string& handle);
  // Closes the current tab; no tab is current afterwards until a switch.
  void close_window();

  // The open prompt's text, or nothing when no prompt is open.
  std::optional<std::string> alert_text();
  // Answers the open prompt through the handler; false when none is open or
  // the session has no handler.
  bool answer_open_prompt();

  Element find_element(const Locator& locator);
  std::vector<Element> find_elements(const Locator& locator);

  // Runs a synchronous page script. Elements in args are passed as
  // element.to_json(); the result is the reply's JSON value, in which an
  // element appears as a W3C web element reference (see element_from).
  nlohmann::json execute_script(std::string_view script, const nlohmann::json& args = nlohmann::json::array());
  // The element that a script result names; raises WebDriverError when the
  // value is no element reference.
  Element element_from(const nlohmann::json& value);

  // The driver service process, when its id could be read.
  std::optional<process::ProcessId> driver_service_process() const;
  // The session id, for tools that talk to the same driver directly.
  const std::string& id() const { return session_id_; }
  // Once a stop is requested here, every wait on this session ends.
  const std::stop_token& stop_token() const { return stop_; }

  // Low-level: sends one command and returns the reply's value. A body of
  // null sends none, or the empty object that a POST needs. Used by Element.
  nlohmann::json command(const ServiceEndpoint& endpoint, const nlohmann::json& body = nullptr);
  nlohmann::json command(const SessionEndpoint& endpoint, const nlohmann::json& body = nullptr);
  nlohmann::json command(const ElementEndpoint& endpoint, std::string_view element_id,
                         const nlohmann::json& body = nullptr);

 private:
  Session() = default;
  nlohmann::json send(HttpMethod method, const std::string& path, const nlohmann::json& body, Body kind);
  nlohmann::json send_once(HttpMethod method, const std::string& path, const nlohmann::json& body, Body kind);
  // Gives the handler's answer to the prompt of that text; a prompt that
  // closed meanwhile needs none.
  void answer_prompt(const std::string& text);
  std::unique_ptr<DriverService> service_;
  std::unique_ptr<Transport> transport_;
  std::string session_id_;
  std::stop_token stop_;
  PromptHandler prompt_handler_;
  std::atomic<bool> quit_ = false;
};

}  // namespace punchtally::webdriver
