// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/session.h"

#include <algorithm>
#include <exception>
#include <future>

#include "error/stop_error.h"
#include "webdriver/driver_service.h"
#include "webdriver/element_reference.h"
#include "webdriver/errors.h"
#include "webdriver/locator_strategy.h"
#include "webdriver/program_version.h"
#include "webdriver/transport.h"

namespace punchtally::webdriver {

namespace {

constexpr auto QUIT_TIMEOUT = std::chrono::milliseconds(2500);
// A launch on a small machine answers in one to two seconds.
constexpr auto RELEASE_CHECK_DELAY = std::chrono::seconds(3);

enum class NewSessionOutcome { Created, Failed, Stopped };

// The driver service's limit for page scripts, set at session start with the
// page-load limit so that every limit of the session is known here.
constexpr auto SCRIPT_LIMIT = std::chrono::seconds(30);
// The client's own limit when every limit of the driver service is shorter,
// and how far above the longest of them it stays otherwise.
constexpr auto LEAST_COMMAND_TIMEOUT = std::chrono::seconds(120);
constexpr auto COMMAND_TIMEOUT_MARGIN = std::chrono::seconds(30);

// A command is sent again after this many answered prompts at most: a page
// that opens a prompt from each prompt's answer does not hold it forever.
constexpr int PROMPTS_PER_COMMAND = 5;

const char* page_load_strategy_name(PageLoadStrategy strategy) {
  switch (strategy) {
    case PageLoadStrategy::Eager:
      return "eager";
    case PageLoadStrategy::None:
      return "none";
    case PageLoadStrategy::Normal:
      break;
  }
  return "normal";
}

}  // namespace

std::chrono::milliseconds command_timeout_for(std::chrono::milliseconds page_load_timeout) {
  const std::chrono::milliseconds longest = std::max<std::chrono::milliseconds>(page_load_timeout, SCRIPT_LIMIT);
  return std::max<std::chrono::milliseconds>(LEAST_COMMAND_TIMEOUT, longest + COMMAND_TIMEOUT_MARGIN);
}

std::shared_ptr<Session> Session::start(const ChromiumOptions& options) {
  std::shared_ptr<Session> session(new Session());
  session->stop_ = options.stop;
  session->prompt_handler_ = options.prompt_handler;
  session->service_ = DriverService::start(options.stop);
  session->transport_ = std::make_unique<Transport>(session->service_->base_url(),
                                                    command_timeout_for(options.page_load_timeout), options.stop);
  // The browser speaks DevTools to the driver service over a pipe rather than
  // a loopback port that every local account could reach. Its profile is left
  // to the driver service, which makes it in its temporary folder, inside the
  // session's private folder; with a profile folder named by us, the
  // first page took over half a second longer to load.
  std::vector<std::string> arguments = options.arguments;
  arguments.emplace_back("--remote-debugging-pipe");
  nlohmann::json chrome_options = {{"args", arguments}};
  if (!options.binary.empty()) {
    chrome_options["binary"] = options.binary;
  }
  // The limits go with the capabilities, so that they hold from the first
  // command on, at no extra round trip.
  const nlohmann::json timeouts = {{"pageLoad", options.page_load_timeout.count()},
                                   {"script", std::chrono::milliseconds(SCRIPT_LIMIT).count()},
                                   {"implicit", 0}};
  const nlohmann::json capabilities = {{"capabilities",
                                        {{"alwaysMatch",
                                          {{"browserName", "chrome"},
                                           {"pageLoadStrategy", page_load_strategy_name(options.page_load)},
                                           {"unhandledPromptBehavior", "ignore"},
                                           {"goog:chromeOptions", chrome_options},
                                           {"timeouts", timeouts}}}}}};
  // A browser of another release than the driver service may never answer
  // over the pipe, and the driver service would wait a minute for it; so the
  // releases are compared once the launch fails or is slow, and a mismatch
  // ends the wait at once. A quick launch skips the comparison, whose two
  // program starts would compete with the browser's for the processor.
  DriverService& service = *session->service_;
  std::promise<NewSessionOutcome> outcome;
  auto mismatch =
      std::async(std::launch::async, [&service, binary = options.binary, settled = outcome.get_future()]() mutable {
        // A stopped launch is not compared: its owner is going.
        if (settled.wait_for(RELEASE_CHECK_DELAY) == std::future_status::ready &&
            settled.get() != NewSessionOutcome::Failed) {
          return std::optional<std::string>();
        }
        auto found = release_mismatch(binary, service.executable());
        if (found) {
          service.stop();
        }
        return found;
      });
  nlohmann::json reply;
  try {
    reply = session->command(NEW_SESSION, capabilities);
  } catch (const StopRequestedError&) {
    outcome.set_value(NewSessionOutcome::Stopped);
    throw;
  } catch (const WebDriverError&) {
    outcome.set_value(NewSessionOutcome::Failed);
    if (auto found = mismatch.get()) {
      throw SessionNotCreatedError(*found);
    }
    throw;
  }
  outcome.set_value(NewSessionOutcome::Created);
  if (!reply.is_object() || !reply.contains("sessionId") || !reply.at("sessionId").is_string()) {
    throw SessionNotCreatedError("The driver service's New Session reply has no session id");
  }
  session->session_id_ = reply.at("sessionId").get<std::string>();
  return session;
}

Session::~Session() {
  // A session released without quit() must not leave its driver service and
  // browser running after the program.
  if (service_) {
    service_->stop();
  }
}

void Session::quit() {
  if (quit_.exchange(true)) {
    return;
  }
  std::exception_ptr failure;
  // The browser shuts down on the tree's stop signal as it does on Delete
  // Session, without the driver service's wait for its end (about 50 ms),
  // after which the tree is stopped all the same. The driver service is only
  // asked whether it still answers, so that a quit after it died says so. A
  // command that a stop abandoned may still hold it up: it is not asked then.
  if (!transport_ || !transport_->abandoned_a_request()) {
    try {
      // A connection of its own, so that the question never queues behind a
      // command that another thread has in flight (a click may wait for a
      // slow page), and a short wait.
      Transport closing(service_->base_url(), QUIT_TIMEOUT);
      closing.send(method_text(STATUS.method), command_path(STATUS), nullptr);
    } catch (const WebDriverError&) {
      failure = std::current_exception();
    }
  }
  service_->stop();
  if (failure) {
    std::rethrow_exception(failure);
  }
}

void Session::navigate(std::string_view url) { command(NAVIGATE_TO, {{"url", url}}); }

std::string Session::title() {
  const nlohmann::json value = command(GET_TITLE);
  return value.is_string() ? value.get<std::string>() : std::string();
}

std::string Session::current_url() {
  const nlohmann::json value = command(GET_CURRENT_URL);
  return value.is_string() ? value.get<std::string>() : std::string();
}

std::string Session::window_handle() {
  const nlohmann::json value = command(GET_WINDOW_HANDLE);
  if (!value.is_string()) {
    throw UnexpectedReplyError("Get Window Handle did not answer with a handle");
  }
  return value.get<std::string>();
}

std::vector<std::string> Session::window_handles() {
  const nlohmann::json value = command(GET_WINDOW_HANDLES);
  if (!value.is_array()) {
    throw UnexpectedReplyError("Get Window Handles did not answer with a list");
  }
  std::vector<std::string> handles;
  for (const nlohmann::json& handle : value) {
    if (!handle.is_string()) {
      throw UnexpectedReplyError("Get Window Handles answered with a handle that is no text");
    }
    handles.push_back(handle.get<std::string>());
  }
  return handles;
}

void Session::switch_to_window(const std::string& handle) { command(SWITCH_TO_WINDOW, {{"handle", handle}}); }

void Session::close_window() { command(CLOSE_WINDOW); }

std::optional<std::string> Session::alert_text() {
  try {
    const nlohmann::json value = command(GET_ALERT_TEXT);
    return value.is_string() ? value.get<std::string>() : std::string();
  } catch (const NoSuchAlertError&) {
    return std::nullopt;
  }
}

bool Session::answer_open_prompt() {
  if (!prompt_handler_) return false;
  const std::optional<std::string> text = alert_text();
  if (!text) return false;
  answer_prompt(*text);
  return true;
}

void Session::answer_prompt(const std::string& text) {
  const SessionEndpoint& answer = prompt_handler_(text) == PromptAnswer::Accept ? ACCEPT_ALERT : DISMISS_ALERT;
  try {
    send_once(answer.method, command_path(answer, session_id_), nullptr, answer.body);
  } catch (const NoSuchAlertError&) {
    // The page closed it itself, or its tab went.
  }
}

Element Session::find_element(const Locator& locator) {
  return element_from(command(FIND_ELEMENT, locator_strategy(locator)));
}

std::vector<Element> Session::find_elements(const Locator& locator) {
  return elements_from(shared_from_this(), command(FIND_ELEMENTS, locator_strategy(locator)));
}

nlohmann::json Session::execute_script(std::string_view script, const nlohmann::json& args) {
  return command(EXECUTE_SCRIPT, {{"script", script}, {"args", args}});
}

Element Session::element_from(const nlohmann::json& value) {
  return webdriver::element_from(shared_from_this(), value);
}

std::optional<process::ProcessId> Session::driver_service_process() const {
  return service_ ? service_->process() : std::nullopt;
}

nlohmann::json Session::command(const ServiceEndpoint& endpoint, const nlohmann::json& body) {
  return send(endpoint.method, command_path(endpoint), body, endpoint.body);
}

nlohmann::json Session::command(const SessionEndpoint& endpoint, const nlohmann::json& body) {
  return send(endpoint.method, command_path(endpoint, session_id_), body, endpoint.body);
}

nlohmann::json Session::command(const ElementEndpoint& endpoint, std::string_view element_id,
                                const nlohmann::json& body) {
  return send(endpoint.method, command_path(endpoint, session_id_, element_id), body, endpoint.body);
}

nlohmann::json Session::send(HttpMethod method, const std::string& path, const nlohmann::json& body, Body kind) {
  // A command that a prompt blocked did not run: once the prompt is
  // answered it is sent as if the prompt had never been there.
  for (int answered = 0;; ++answered) {
    try {
      return send_once(method, path, body, kind);
    } catch (const UnexpectedAlertOpenError& blocked) {
      if (!prompt_handler_ || answered == PROMPTS_PER_COMMAND) throw;
      answer_prompt(blocked.prompt_text());
    }
  }
}

nlohmann::json Session::send_once(HttpMethod method, const std::string& path, const nlohmann::json& body, Body kind) {
  // W3C wants a JSON object as the body of every POST, even when empty.
  const nlohmann::json payload = method == HttpMethod::Post && body.is_null() ? nlohmann::json::object() : body;
  return transport_->send(method_text(method), path, payload, kind);
}

}  // namespace punchtally::webdriver
