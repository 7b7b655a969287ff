#include "webdriver/error_mapping.h"

#include <string>

#include "webdriver/errors.h"

namespace punchtally::webdriver {

namespace {

[[noreturn]] void throw_unexpected(long http_status, const nlohmann::json& reply) {
  const std::string body = reply.is_discarded() ? std::string("a body that is not JSON") : reply.dump();
  throw WebDriverError("unknown error", "The WebDriver driver service answered HTTP " + std::to_string(http_status) +
                                            " without a WebDriver error: " + body.substr(0, 300));
}

}  // namespace

void throw_error_reply(long http_status, const nlohmann::json& reply) {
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
  if (error == "no such element") throw NoSuchElementError(error, message);
  if (error == "stale element reference") throw StaleElementReferenceError(error, message);
  if (error == "no such window") throw NoSuchWindowError(error, message);
  if (error == "invalid session id") throw InvalidSessionIdError(error, message);
  if (error == "element not interactable") throw ElementNotInteractableError(error, message);
  if (error == "javascript error") throw JavascriptError(error, message);
  if (error == "session not created") throw SessionNotCreatedError(error, message);
  if (error == "timeout" || error == "script timeout") throw TimeoutError(error, message);
  throw WebDriverError(error, message);
}

}  // namespace punchtally::webdriver
