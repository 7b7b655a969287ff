// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/error_mapping.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <typeinfo>

#include "webdriver/errors.h"

namespace punchtally::webdriver {
namespace {

template <class E>
bool is(const WebDriverError& error) {
  return dynamic_cast<const E*>(&error) != nullptr;
}

bool is_plain(const WebDriverError& error) { return typeid(error) == typeid(WebDriverError); }

nlohmann::json w3c_reply(const std::string& error, const std::string& message) {
  return {{"value", {{"error", error}, {"message", message}, {"stacktrace", "#0 0x55d"}}}};
}

struct CodeCase {
  const char* name;
  std::string code;
  std::function<bool(const WebDriverError&)> is_expected_type;
};

void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.name; }

class ErrorCode : public testing::TestWithParam<CodeCase> {};

TEST_P(ErrorCode, AReplyRaisesItsTypeWithTheCodeAndMessage) {
  const CodeCase& c = GetParam();
  try {
    throw_error_reply(404, w3c_reply(c.code, "details of " + c.code));
    FAIL() << "no error raised";
  } catch (const WebDriverError& error) {
    EXPECT_TRUE(c.is_expected_type(error)) << c.code << " became " << typeid(error).name();
    EXPECT_EQ(error.error(), c.code);
    EXPECT_STREQ(error.what(), ("details of " + c.code).c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(
    W3C, ErrorCode,
    testing::Values(CodeCase{"NoSuchElement", "no such element", is<NoSuchElementError>},
                    CodeCase{"StaleElementReference", "stale element reference", is<StaleElementReferenceError>},
                    CodeCase{"NoSuchWindow", "no such window", is<NoSuchWindowError>},
                    CodeCase{"InvalidSessionId", "invalid session id", is<InvalidSessionIdError>},
                    CodeCase{"ElementNotInteractable", "element not interactable", is<ElementNotInteractableError>},
                    CodeCase{"JavascriptError", "javascript error", is<JavascriptError>},
                    CodeCase{"SessionNotCreated", "session not created", is<SessionNotCreatedError>},
                    CodeCase{"Timeout", "timeout", is<PageLoadTimeoutError>},
                    CodeCase{"ScriptTimeout", "script timeout", is<ScriptTimeoutError>},
                    CodeCase{"UnknownError", "unknown error", is_plain},
                    CodeCase{"ElementClickIntercepted", "element click intercepted", is_plain},
                    CodeCase{"CodeOfALaterStandard", "detached shadow root", is_plain}),
    [](const testing::TestParamInfo<CodeCase>& tested) { return std::string(tested.param.name); });

// Each type of the family supplies its own code, so a raise names only the
// message; every one is an error of the program's family.
struct OwnCodeCase {
  const char* name;
  std::function<void()> raise;
  std::string code;
};

void PrintTo(const OwnCodeCase& c, std::ostream* out) { *out << c.name; }

class ErrorTypeCode : public testing::TestWithParam<OwnCodeCase> {};

TEST_P(ErrorTypeCode, IsSuppliedByTheType) {
  try {
    GetParam().raise();
    FAIL() << "no error raised";
  } catch (const Error& error) {
    const auto* webdriver_error = dynamic_cast<const WebDriverError*>(&error);
    ASSERT_NE(webdriver_error, nullptr);
    EXPECT_EQ(webdriver_error->error(), GetParam().code);
    EXPECT_STREQ(error.what(), "the message");
  }
}

template <class E>
OwnCodeCase own_code(const char* name, std::string code) {
  return {name, [] { throw E("the message"); }, std::move(code)};
}

INSTANTIATE_TEST_SUITE_P(
    Family, ErrorTypeCode,
    testing::Values(own_code<NoSuchElementError>("NoSuchElement", "no such element"),
                    own_code<StaleElementReferenceError>("StaleElementReference", "stale element reference"),
                    own_code<NoSuchWindowError>("NoSuchWindow", "no such window"),
                    own_code<InvalidSessionIdError>("InvalidSessionId", "invalid session id"),
                    own_code<ElementNotInteractableError>("ElementNotInteractable", "element not interactable"),
                    own_code<JavascriptError>("JavascriptError", "javascript error"),
                    own_code<SessionNotCreatedError>("SessionNotCreated", "session not created"),
                    own_code<TimeoutError>("Timeout", "timeout"),
                    own_code<PageLoadTimeoutError>("PageLoadTimeout", "timeout"),
                    own_code<ScriptTimeoutError>("ScriptTimeout", "script timeout"),
                    own_code<TransportError>("Transport", "transport error"),
                    own_code<UnexpectedReplyError>("UnexpectedReply", "unexpected reply")),
    [](const testing::TestParamInfo<OwnCodeCase>& tested) { return std::string(tested.param.name); });

// A page that did not load is no waiter's time-out: the waits that absorb
// their own time-out must not absorb it.
TEST(ThrowErrorReply, OnlyTheScriptTimeoutIsCaughtAsTimeoutError) {
  const auto caught_as_timeout = [](const std::string& code) {
    try {
      throw_error_reply(500, w3c_reply(code, "m"));
    } catch (const TimeoutError&) {
      return true;
    } catch (const WebDriverError&) {
      return false;
    }
  };
  EXPECT_FALSE(caught_as_timeout("timeout"));
  EXPECT_TRUE(caught_as_timeout("script timeout"));
  EXPECT_FALSE(caught_as_timeout("no such element"));
  EXPECT_FALSE(caught_as_timeout("unknown error"));
}

TEST(ThrowErrorReply, AMissingMessageFallsBackToTheCode) {
  try {
    throw_error_reply(404, {{"value", {{"error", "no such window"}, {"message", nullptr}}}});
    FAIL() << "no error raised";
  } catch (const NoSuchWindowError& error) {
    EXPECT_STREQ(error.what(), "no such window");
  }
}

struct ReplyCase {
  const char* name;
  nlohmann::json reply;
};

void PrintTo(const ReplyCase& c, std::ostream* out) { *out << c.name; }

class ReplyWithoutW3CError : public testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyWithoutW3CError, RaisesAPlainWebDriverErrorNamingTheStatus) {
  try {
    throw_error_reply(502, GetParam().reply);
    FAIL() << "no error raised";
  } catch (const WebDriverError& error) {
    EXPECT_TRUE(is_plain(error)) << typeid(error).name();
    EXPECT_EQ(error.error(), "unknown error");
    EXPECT_NE(std::string(error.what()).find("HTTP 502"), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyWithoutW3CError,
    testing::Values(ReplyCase{"NotJson", nlohmann::json::parse("<html>Bad Gateway</html>", nullptr, false)},
                    ReplyCase{"List", nlohmann::json::array()}, ReplyCase{"NoValue", {{"status", 13}}},
                    ReplyCase{"ValueIsText", {{"value", "text"}}},
                    ReplyCase{"NoCode", {{"value", {{"message", "no code"}}}}},
                    ReplyCase{"CodeIsANumber", {{"value", {{"error", 7}}}}}),
    [](const testing::TestParamInfo<ReplyCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace punchtally::webdriver
