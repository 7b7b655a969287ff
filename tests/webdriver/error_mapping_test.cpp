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

// Checks how throw_error_reply turns a driver's error reply into a typed exception. Four
// parameterised suites each join a case struct, a fixture and a table: one maps codes to types,
// one throws the types directly to check the code they carry, one feeds replies without a usable
// code, and one follows the stack trace and data onto the error. The plain tests cover time-outs,
// prompt texts, a null message and the detail of an untyped error. Type checks go through is,
// which accepts derived types too, and is_plain, which accepts the base class alone.
template <class E>
bool is(const WebDriverError& error) {
  return dynamic_cast<const E*>(&error) != nullptr;
}

// Compares the exact dynamic type. A dynamic_cast to WebDriverError would succeed for the derived
// types as well and could not show that a code has no type of its own.
bool is_plain(const WebDriverError& error) { return typeid(error) == typeid(WebDriverError); }

// The JSON library reads a braced list of pairs that each start with a string as an object, so
// this builds {"value": {"error": ..., "message": ..., "stacktrace": ...}}.
nlohmann::json w3c_reply(const std::string& error, const std::string& message) {
  return {{"value", {{"error", error}, {"message", message}, {"stacktrace", "#0 0x55d"}}}};
}

struct CodeCase {
  const char* name;
  std::string code;
  // Holds either is<E> or is_plain, so typed and untyped codes share one table.
  std::function<bool(const WebDriverError&)> is_expected_type;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.name; }

class ErrorCode : public testing::TestWithParam<CodeCase> {};

TEST_P(ErrorCode, AReplyRaisesItsTypeWithTheCodeAndMessage) {
  const CodeCase& c = GetParam();
  try {
    // The status is 404 for every case, time-outs and script errors included, so the type can only
    // come from the code in the body.
    throw_error_reply(404, w3c_reply(c.code, "details of " + c.code));
    FAIL() << "no error raised";
  } catch (const WebDriverError& error) {
    // The error was caught by reference, so typeid names the type really thrown, not
    // WebDriverError.
    EXPECT_TRUE(c.is_expected_type(error)) << c.code << " became " << typeid(error).name();
    EXPECT_EQ(error.error(), c.code);
    EXPECT_STREQ(error.what(), ("details of " + c.code).c_str());
  }
}

// A "timeout" reply must become PageLoadTimeoutError, while "script timeout" has a type of its
// own. Three codes expect the plain base class: "unknown error", "element not selectable" and
// "detached shadow root", the last standing for codes the mapping does not know. The names become
// part of the test names, so they must be unique and hold no spaces, unlike the codes.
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
                    CodeCase{"UnexpectedAlertOpen", "unexpected alert open", is<UnexpectedAlertOpenError>},
                    CodeCase{"NoSuchAlert", "no such alert", is<NoSuchAlertError>},
                    CodeCase{"UnknownError", "unknown error", is_plain},
                    CodeCase{"ElementClickIntercepted", "element click intercepted", is<ElementClickInterceptedError>},
                    CodeCase{"ElementNotSelectable", "element not selectable", is_plain},
                    CodeCase{"CodeOfALaterStandard", "detached shadow root", is_plain}),
    [](const testing::TestParamInfo<CodeCase>& tested) { return std::string(tested.param.name); });

// Each type of the family supplies its own code, so a raise names only the
// message; every one is an error of the program's family.
struct OwnCodeCase {
  const char* name;
  // Throws when called, so the exception starts inside the test's try block and not while the
  // table is built.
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
    // Catching as Error proves the link to the program's family, and this cast proves the one to
    // WebDriverError.
    const auto* webdriver_error = dynamic_cast<const WebDriverError*>(&error);
    // An ASSERT leaves the test here on failure, before the null pointer is used below.
    ASSERT_NE(webdriver_error, nullptr);
    EXPECT_EQ(webdriver_error->error(), GetParam().code);
    EXPECT_STREQ(error.what(), "the message");
  }
}

// The type is a template argument, so the lambda needs no capture and each instantiation throws
// its own E with the message alone. The code in the case is only the expected value and never
// reaches the constructor.
template <class E>
OwnCodeCase own_code(const char* name, std::string code) {
  return {name, [] { throw E("the message"); }, std::move(code)};
}

// TimeoutError and PageLoadTimeoutError both carry "timeout", so the code alone does not tell the
// two apart; a handler has to go by the type.
INSTANTIATE_TEST_SUITE_P(
    Family, ErrorTypeCode,
    testing::Values(own_code<NoSuchElementError>("NoSuchElement", "no such element"),
                    own_code<StaleElementReferenceError>("StaleElementReference", "stale element reference"),
                    own_code<NoSuchWindowError>("NoSuchWindow", "no such window"),
                    own_code<InvalidSessionIdError>("InvalidSessionId", "invalid session id"),
                    own_code<ElementNotInteractableError>("ElementNotInteractable", "element not interactable"),
                    own_code<JavascriptError>("JavascriptError", "javascript error"),
                    own_code<ElementClickInterceptedError>("ElementClickIntercepted", "element click intercepted"),
                    own_code<SessionNotCreatedError>("SessionNotCreated", "session not created"),
                    own_code<TimeoutError>("Timeout", "timeout"),
                    own_code<PageLoadTimeoutError>("PageLoadTimeout", "timeout"),
                    own_code<ScriptTimeoutError>("ScriptTimeout", "script timeout"),
                    own_code<UnexpectedAlertOpenError>("UnexpectedAlertOpen", "unexpected alert open"),
                    own_code<NoSuchAlertError>("NoSuchAlert", "no such alert"),
                    own_code<TransportError>("Transport", "transport error"),
                    own_code<UnexpectedReplyError>("UnexpectedReply", "unexpected reply")),
    [](const testing::TestParamInfo<OwnCodeCase>& tested) { return std::string(tested.param.name); });

// A page that did not load is no waiter's time-out: the waits that absorb
// their own time-out must not absorb it.
TEST(ThrowErrorReply, OnlyTheScriptTimeoutIsCaughtAsTimeoutError) {
  // TimeoutError must be caught first: it is a WebDriverError too, so with the handlers swapped
  // the base would take it and the answer would always be false.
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

// An open prompt's text comes whole from the reply's data, or from the
// message where a driver sends no data, and the typed-text rule that drops
// the driver's detail keeps it.
TEST(ThrowErrorReply, AnOpenPromptCarriesItsText) {
  struct PromptCase {
    const char* name;
    // Becomes the reply's "value" member; the test adds the object around it.
    nlohmann::json value;
    Body body;
    std::string text;
  };
  // Braces and a line break inside the text catch a parser that stops too early: in the message
  // form "{Alert text : ...}", a cut at the first closing brace would end the text after
  // "{Please".
  const std::string said = "The date range cannot be longer than 31 days. {Please} choose\na shorter range.";
  // The second case expects the text although its body is TypedText, and the third has it only
  // inside the message. With neither source the text is empty, and the error still has the
  // prompt's type.
  const PromptCase cases[] = {
      {"data",
       {{"error", "unexpected alert open"}, {"message", "unexpected alert open"}, {"data", {{"text", said}}}},
       Body::Plain,
       said},
      {"data of typed text",
       {{"error", "unexpected alert open"}, {"message", "m"}, {"data", {{"text", said}}}},
       Body::TypedText,
       said},
      {"message",
       {{"error", "unexpected alert open"}, {"message", "unexpected alert open: {Alert text : " + said + "}"}},
       Body::Plain,
       said},
      {"neither", {{"error", "unexpected alert open"}, {"message", "unexpected alert open"}}, Body::Plain, ""},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      throw_error_reply(500, {{"value", c.value}}, c.body);
      // Unlike FAIL, this does not return from the test, so the remaining cases still run.
      ADD_FAILURE() << "no error raised";
    } catch (const UnexpectedAlertOpenError& error) {
      EXPECT_EQ(error.prompt_text(), c.text);
    }
  }
}

TEST(ThrowErrorReply, AMissingMessageFallsBackToTheCode) {
  try {
    // The nullptr becomes a JSON null: the message key is present but holds no text, and the
    // error's code takes its place.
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

// With no code in the reply to go by, the error falls back to "unknown error", and the HTTP status
// in the message is what tells the reader what happened.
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

// The cases break the expected shape one level at a time: no JSON, no object, no "value", a
// "value" that is no object, no code, and a code that is no text. The false passed to parse makes
// it return a discarded value for the HTML page instead of throwing while the table is built.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyWithoutW3CError,
    testing::Values(ReplyCase{"NotJson", nlohmann::json::parse("<html>Bad Gateway</html>", nullptr, false)},
                    ReplyCase{"List", nlohmann::json::array()}, ReplyCase{"NoValue", {{"status", 13}}},
                    ReplyCase{"ValueIsText", {{"value", "text"}}},
                    ReplyCase{"NoCode", {{"value", {{"message", "no code"}}}}},
                    ReplyCase{"CodeIsANumber", {{"value", {{"error", 7}}}}}),
    [](const testing::TestParamInfo<ReplyCase>& tested) { return std::string(tested.param.name); });

// The driver's stack trace and data stay on the error, for the log, and the
// message stays the reply's own. A trace that is not text is none; data may
// be any value; the detail of a command whose body is typed text is dropped,
// and a long one is cut at a character's end.
struct DetailCase {
  const char* name;
  // Holds only the members under test; the test adds the error code and the message.
  nlohmann::json value;
  Body body;
  // The text expected on the error after dropping or cutting, not the one sent.
  std::string stacktrace;
  std::string data;
};

void PrintTo(const DetailCase& c, std::ostream* out) { *out << c.name; }

class DriverDetailOfReply : public testing::TestWithParam<DetailCase> {};

TEST_P(DriverDetailOfReply, StaysOnTheErrorBesideTheMessage) {
  const DetailCase& c = GetParam();
  // The parameter is const and belongs to the suite, so the common members go into a copy.
  nlohmann::json value = c.value;
  value["error"] = "no such element";
  value["message"] = "no such element: Unable to locate element";
  try {
    throw_error_reply(404, {{"value", value}}, c.body);
    FAIL() << "no error raised";
  } catch (const NoSuchElementError& error) {
    EXPECT_STREQ(error.what(), "no such element: Unable to locate element");
    EXPECT_EQ(error.driver_detail().stacktrace, c.stacktrace);
    EXPECT_EQ(error.driver_detail().data, c.data);
    // The detail counts as empty only when both parts are; a trace or data alone must make this
    // false.
    EXPECT_EQ(error.driver_detail().empty(), c.stacktrace.empty() && c.data.empty());
  }
}

// The two-byte character fills bytes LIMIT and LIMIT + 1, counted from 1, so a cut at the limit
// would split it. The cut must move back to LIMIT - 1 bytes, which leaves out 2 + 500 = 502 bytes,
// the number the LongTrace case expects in the note.
const std::string LONG_TRACE = std::string(DRIVER_DETAIL_LIMIT - 1, '#') + "\u00e9" + std::string(500, '#');

// Data is kept as JSON text, so the string case keeps its quotes, while a null counts as no data.
// A trace that is a number or a list gives an empty trace without losing the data beside it. For
// TypedText both parts are dropped, so the word in the data does not reach the error.
INSTANTIATE_TEST_SUITE_P(
    Replies, DriverDetailOfReply,
    testing::Values(
        DetailCase{"TraceAndData",
                   {{"stacktrace", "#0 0x55d5c4a0 <unknown>\n#1 0x55d5c4b1 <unknown>\n"}, {"data", {{"text", "Next"}}}},
                   Body::Plain,
                   "#0 0x55d5c4a0 <unknown>\n#1 0x55d5c4b1 <unknown>\n",
                   R"({"text":"Next"})"},
        DetailCase{"Neither", nlohmann::json::object(), Body::Plain, "", ""},
        DetailCase{"NullData", {{"stacktrace", ""}, {"data", nullptr}}, Body::Plain, "", ""},
        DetailCase{"TraceOfTheWrongType", {{"stacktrace", 7}, {"data", "a text"}}, Body::Plain, "", "\"a text\""},
        DetailCase{"TraceAsAList", {{"stacktrace", {"#0", "#1"}}}, Body::Plain, "", ""},
        DetailCase{"TypedText", {{"stacktrace", "#0 0x55d"}, {"data", {{"text", "secret"}}}}, Body::TypedText, "", ""},
        DetailCase{"LongTrace",
                   {{"stacktrace", LONG_TRACE}},
                   Body::Plain,
                   std::string(DRIVER_DETAIL_LIMIT - 1, '#') + "\n[502 more bytes left out]",
                   ""}),
    [](const testing::TestParamInfo<DetailCase>& tested) { return std::string(tested.param.name); });

// A code without a type of its own keeps the detail too.
TEST(ThrowErrorReply, APlainWebDriverErrorKeepsTheDetail) {
  try {
    // The suite above goes through NoSuchElementError alone, so this reply takes the path of a
    // code that maps to the base class.
    throw_error_reply(500, {{"value", {{"error", "unknown error"}, {"message", "m"}, {"stacktrace", "#0 0x1"}}}});
    FAIL() << "no error raised";
  } catch (const WebDriverError& error) {
    EXPECT_TRUE(is_plain(error));
    EXPECT_EQ(error.driver_detail().stacktrace, "#0 0x1");
  }
}

}  // namespace
}  // namespace punchtally::webdriver
