// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/error_mapping.h"

#include <array>
#include <utility>

#include "text/utf8.h"

namespace punchtally::webdriver {

namespace {

template <class E>
void raise(const std::string& message, const DriverDetail& detail) {
  throw E(message, detail);
}

struct ErrorCodeType {
  std::string_view code;
  void (*raise)(const std::string& message, const DriverDetail& detail);
};

template <class E>
constexpr ErrorCodeType error_code_type() {
  return {E::CODE, &raise<E>};
}

// The W3C error codes that callers tell apart by type. Each type names its own
// code, so a row cannot pair a code with another code's type.
constexpr std::array ERROR_CODE_TYPES{
    error_code_type<NoSuchElementError>(),
    error_code_type<StaleElementReferenceError>(),
    error_code_type<NoSuchWindowError>(),
    error_code_type<InvalidSessionIdError>(),
    error_code_type<ElementNotInteractableError>(),
    error_code_type<JavascriptError>(),
    error_code_type<SessionNotCreatedError>(),
    error_code_type<PageLoadTimeoutError>(),
    error_code_type<ScriptTimeoutError>(),
    error_code_type<UnexpectedAlertOpenError>(),
    error_code_type<NoSuchAlertError>(),
    error_code_type<ElementClickInterceptedError>(),
};

// The open prompt's text: chromedriver gives it as the reply's data.text,
// and in its message as "{Alert text : ...}".
std::string prompt_text_of(const nlohmann::json& value, std::string_view message) {
  if (value.contains("data") && value.at("data").is_object()) {
    const nlohmann::json& data = value.at("data");
    if (data.contains("text") && data.at("text").is_string()) return data.at("text").get<std::string>();
  }
  constexpr std::string_view OPENING = "{Alert text : ";
  const std::size_t begin = message.find(OPENING);
  const std::size_t end = message.rfind('}');
  if (begin == std::string_view::npos || end == std::string_view::npos || end < begin + OPENING.size()) return {};
  return std::string(message.substr(begin + OPENING.size(), end - begin - OPENING.size()));
}

[[noreturn]] void throw_unexpected(long http_status, const nlohmann::json& reply) {
  // A body that failed to parse arrives as a discarded value, which holds no JSON worth quoting.
  const std::string body = reply.is_discarded() ? std::string("a body that is not JSON") : reply.dump();
  throw WebDriverError("unknown error", "The WebDriver driver service answered HTTP " + std::to_string(http_status) +
                                            " without a WebDriver error: " + body.substr(0, 300));
}

// The driver's text as an error keeps it: whole up to the limit, else cut at
// a character's end and marked as cut.
std::string bounded(std::string_view text) {
  if (text.size() <= DRIVER_DETAIL_LIMIT) return std::string(text);
  std::string kept(utf8_prefix(text, DRIVER_DETAIL_LIMIT));
  kept += "\n[" + std::to_string(text.size() - kept.size()) + " more bytes left out]";
  return kept;
}

// A stack trace that is not text is no trace of the driver's, and is not
// kept. Data may be any JSON value.
DriverDetail driver_detail(const nlohmann::json& value) {
  DriverDetail detail;
  if (value.contains("stacktrace") && value.at("stacktrace").is_string()) {
    detail.stacktrace = bounded(value.at("stacktrace").get_ref<const std::string&>());
  }
  if (value.contains("data") && !value.at("data").is_null()) {
    detail.data = bounded(value.at("data").dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  return detail;
}

}  // namespace

void throw_error_code(std::string_view code, const std::string& message, DriverDetail detail) {
  for (const ErrorCodeType& type : ERROR_CODE_TYPES) {
    if (type.code == code) {
      type.raise(message, detail);
    }
  }
  throw WebDriverError(code, message, std::move(detail));
}

void throw_error_reply(long http_status, const nlohmann::json& reply, Body body) {
  if (!reply.is_object() || !reply.contains("value") || !reply.at("value").is_object()) {
    throw_unexpected(http_status, reply);
  }
  const nlohmann::json& value = reply.at("value");
  if (!value.contains("error") || !value.at("error").is_string()) {
    throw_unexpected(http_status, reply);
  }
  const std::string error = value.at("error").get<std::string>();
  const nlohmann::json message_value = value.value("message", nlohmann::json());
  std::string message = message_value.is_string() ? message_value.get<std::string>() : std::string();
  if (message.empty()) {
    message = error;
  }
  // A driver may quote the command's body in its trace or data.
  DriverDetail detail = body == Body::TypedText ? DriverDetail{} : driver_detail(value);
  if (error == UNEXPECTED_ALERT_OPEN) {
    throw UnexpectedAlertOpenError(message, std::move(detail), prompt_text_of(value, message));
  }
  throw_error_code(error, message, std::move(detail));
}

}  // namespace punchtally::webdriver
