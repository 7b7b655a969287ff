#include "webdriver/error_mapping.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "webdriver/errors.h"

namespace punchtally::webdriver {
namespace {

struct ErrorCase {
  std::string code;
  std::function<bool(const WebDriverError&)> is_expected_type;
};

template <class Error>
bool is(const WebDriverError& error) {
  return dynamic_cast<const Error*>(&error) != nullptr;
}

nlohmann::json w3c_reply(const std::string& error, const std::string& message) {
  return {{"value", {{"error", error}, {"message", message}, {"stacktrace", "#0 0x55d"}}}};
}

TEST(ThrowErrorReply, MapsEveryW3CCodeToItsErrorType) {
  const ErrorCase cases[] = {
      {"no such element", is<NoSuchElementError>},
      {"stale element reference", is<StaleElementReferenceError>},
      {"no such window", is<NoSuchWindowError>},
      {"invalid session id", is<InvalidSessionIdError>},
      {"element not interactable", is<ElementNotInteractableError>},
      {"javascript error", is<JavascriptError>},
      {"session not created", is<SessionNotCreatedError>},
      {"timeout", is<TimeoutError>},
      {"script timeout", is<TimeoutError>},
      {"unknown error", [](const WebDriverError& e) { return typeid(e) == typeid(WebDriverError); }},
      {"element click intercepted", [](const WebDriverError& e) { return typeid(e) == typeid(WebDriverError); }},
  };
  for (const ErrorCase& c : cases) {
    try {
      throw_error_reply(404, w3c_reply(c.code, "details of " + c.code));
    } catch (const WebDriverError& error) {
      EXPECT_TRUE(c.is_expected_type(error)) << c.code << " became " << typeid(error).name();
      EXPECT_EQ(error.error(), c.code);
      EXPECT_STREQ(error.what(), ("details of " + c.code).c_str());
    }
  }
}

TEST(ThrowErrorReply, WaiterTimeOutIsTheOnlyKindCaughtAsTimeoutError) {
  const auto caught_as_timeout = [](const std::string& code) {
    try {
      throw_error_reply(500, w3c_reply(code, "m"));
    } catch (const TimeoutError&) {
      return true;
    } catch (const WebDriverError&) {
      return false;
    }
  };
  EXPECT_TRUE(caught_as_timeout("timeout"));
  EXPECT_FALSE(caught_as_timeout("no such element"));
  EXPECT_FALSE(caught_as_timeout("unknown error"));
}

TEST(ThrowErrorReply, AMissingMessageFallsBackToTheCode) {
  try {
    throw_error_reply(404, {{"value", {{"error", "no such window"}, {"message", nullptr}}}});
  } catch (const NoSuchWindowError& error) {
    EXPECT_STREQ(error.what(), "no such window");
  }
}

TEST(ThrowErrorReply, ARepliesThatIsNoW3CErrorRaisesAPlainWebDriverError) {
  const nlohmann::json replies[] = {
      nlohmann::json::parse("<html>Bad Gateway</html>", nullptr, false),
      nlohmann::json::array(),
      {{"status", 13}},
      {{"value", "text"}},
      {{"value", {{"message", "no code"}}}},
      {{"value", {{"error", 7}}}},
  };
  for (const nlohmann::json& reply : replies) {
    try {
      throw_error_reply(502, reply);
      ADD_FAILURE() << "no error raised";
    } catch (const WebDriverError& error) {
      EXPECT_EQ(typeid(error), typeid(WebDriverError)) << reply.dump();
      EXPECT_EQ(error.error(), "unknown error");
      EXPECT_NE(std::string(error.what()).find("HTTP 502"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace punchtally::webdriver
