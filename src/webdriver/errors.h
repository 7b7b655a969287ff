#pragma once

#include <stdexcept>
#include <string>

namespace punchtally::webdriver {

// Every failure of a WebDriver command. error() is the W3C error code
// ("no such element", "invalid session id", ...) or a code of this client
// ("transport error", "session not created").
class WebDriverError : public std::runtime_error {
 public:
  WebDriverError(std::string error, const std::string& message)
      : std::runtime_error(message), error_(std::move(error)) {}
  const std::string& error() const noexcept { return error_; }

 private:
  std::string error_;
};

class NoSuchElementError : public WebDriverError {
  using WebDriverError::WebDriverError;
};
class StaleElementReferenceError : public WebDriverError {
  using WebDriverError::WebDriverError;
};
class NoSuchWindowError : public WebDriverError {
  using WebDriverError::WebDriverError;
};
class InvalidSessionIdError : public WebDriverError {
  using WebDriverError::WebDriverError;
};
class ElementNotInteractableError : public WebDriverError {
  using WebDriverError::WebDriverError;
};
class JavascriptError : public WebDriverError {
  using WebDriverError::WebDriverError;
};
class SessionNotCreatedError : public WebDriverError {
  using WebDriverError::WebDriverError;
};
class TransportError : public WebDriverError {
  using WebDriverError::WebDriverError;
};

// A waiter's condition did not hold in time. Also the W3C "timeout" and
// "script timeout" replies.
class TimeoutError : public WebDriverError {
  using WebDriverError::WebDriverError;
};

}  // namespace punchtally::webdriver
