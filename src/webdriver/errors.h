// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "error/error.h"

namespace punchtally::webdriver {

// What the driver service said of a failure beside its message: for the
// log, where a trace tells where in the driver the command failed. Never
// shown in a dialog, and never kept for a command that carries typed text
// (command_table.h), so it holds no password.
struct DriverDetail {
  // The reply's "stacktrace".
  std::string stacktrace;
  // The reply's "data", as compact JSON.
  std::string data;

  bool empty() const noexcept { return stacktrace.empty() && data.empty(); }
};

// Every failure of a WebDriver command. error() is the W3C error code
// ("no such element", "invalid session id", ...) or a code of this client
// ("transport error", "unexpected reply").
class WebDriverError : public Error {
 public:
  WebDriverError(std::string_view error, const std::string& message, DriverDetail detail = {})
      : Error(message), error_(error), detail_(std::move(detail)) {}
  const std::string& error() const noexcept { return error_; }
  // Empty for a failure that the driver service did not describe.
  const DriverDetail& driver_detail() const noexcept { return detail_; }

 private:
  std::string error_;
  DriverDetail detail_;
};

// A failure of one W3C error code: the type supplies its code, so a raise
// names only the message.
template <const std::string_view& CODE_TEXT, class Base = WebDriverError>
class CodedError : public Base {
 public:
  static constexpr std::string_view CODE = CODE_TEXT;
  explicit CodedError(const std::string& message, DriverDetail detail = {}) : Base(CODE, message, std::move(detail)) {}

 protected:
  // For a type beneath this one that stands for another code.
  CodedError(std::string_view error, const std::string& message, DriverDetail detail = {})
      : Base(error, message, std::move(detail)) {}
};

inline constexpr std::string_view NO_SUCH_ELEMENT = "no such element";
inline constexpr std::string_view STALE_ELEMENT_REFERENCE = "stale element reference";
inline constexpr std::string_view NO_SUCH_WINDOW = "no such window";
inline constexpr std::string_view INVALID_SESSION_ID = "invalid session id";
inline constexpr std::string_view ELEMENT_NOT_INTERACTABLE = "element not interactable";
inline constexpr std::string_view ELEMENT_CLICK_INTERCEPTED = "element click intercepted";
inline constexpr std::string_view JAVASCRIPT_ERROR = "javascript error";
inline constexpr std::string_view SESSION_NOT_CREATED = "session not created";
inline constexpr std::string_view UNEXPECTED_ALERT_OPEN = "unexpected alert open";
inline constexpr std::string_view NO_SUCH_ALERT = "no such alert";
inline constexpr std::string_view TIMEOUT = "timeout";
inline constexpr std::string_view SCRIPT_TIMEOUT = "script timeout";
// Codes of this client, not of the W3C standard.
inline constexpr std::string_view TRANSPORT_ERROR = "transport error";
inline constexpr std::string_view UNEXPECTED_REPLY = "unexpected reply";

class NoSuchElementError : public CodedError<NO_SUCH_ELEMENT> {
  using CodedError::CodedError;
};
class StaleElementReferenceError : public CodedError<STALE_ELEMENT_REFERENCE> {
  using CodedError::CodedError;
};
class NoSuchWindowError : public CodedError<NO_SUCH_WINDOW> {
  using CodedError::CodedError;
};
class InvalidSessionIdError : public CodedError<INVALID_SESSION_ID> {
  using CodedError::CodedError;
};
class ElementNotInteractableError : public CodedError<ELEMENT_NOT_INTERACTABLE> {
  using CodedError::CodedError;
};
// Another element, one laid over the page, would receive the click.
class ElementClickInterceptedError : public CodedError<ELEMENT_CLICK_INTERCEPTED> {
  using CodedError::CodedError;
};
class JavascriptError : public CodedError<JAVASCRIPT_ERROR> {
  using CodedError::CodedError;
};
class SessionNotCreatedError : public CodedError<SESSION_NOT_CREATED> {
  using CodedError::CodedError;
};
// A user prompt (alert, confirm, prompt, "leave this page?") is open and
// kept the command from running: the browser is alive and waits for an
// answer. prompt_text() is the prompt's text as the driver quoted it.
class UnexpectedAlertOpenError : public CodedError<UNEXPECTED_ALERT_OPEN> {
 public:
  explicit UnexpectedAlertOpenError(const std::string& message, DriverDetail detail = {}, std::string prompt_text = {})
      : CodedError(message, std::move(detail)), prompt_text_(std::move(prompt_text)) {}
  const std::string& prompt_text() const noexcept { return prompt_text_; }

 private:
  std::string prompt_text_;
};
// No user prompt is open.
class NoSuchAlertError : public CodedError<NO_SUCH_ALERT> {
  using CodedError::CodedError;
};
// The driver service cannot be reached or did not answer in time.
class TransportError : public CodedError<TRANSPORT_ERROR> {
  using CodedError::CodedError;
};
// A reply of the wrong shape: a list where a flag was due, no element
// reference where one was.
class UnexpectedReplyError : public CodedError<UNEXPECTED_REPLY> {
  using CodedError::CodedError;
};

// A waiter's condition did not hold in time.
class TimeoutError : public CodedError<TIMEOUT> {
  using CodedError::CodedError;
};
// The W3C "timeout" reply: a page did not load within the session's
// page-load limit, in a navigation or in a command that waited for one. It is
// no TimeoutError, so that the waits which absorb their own time-out never
// absorb a portal that stopped answering.
class PageLoadTimeoutError : public CodedError<TIMEOUT> {
  using CodedError::CodedError;
};
// The W3C "script timeout" reply: a page script ran too long.
class ScriptTimeoutError : public CodedError<SCRIPT_TIMEOUT, TimeoutError> {
  using CodedError::CodedError;
};

}  // namespace punchtally::webdriver
