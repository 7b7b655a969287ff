// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Browser prompts through the client: the driver leaves them open, a
// session with a handler answers each one that blocks a command as the
// handler says and sends the command again, and one without a handler
// reports it with its text. Real chromium and chromedriver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "webdriver/command_table.h"
#include "webdriver/errors.h"
#include "webdriver/session.h"
#include "webdriver_support/test_browser.h"
#include "webdriver_support/test_page.h"

namespace punchtally::webdriver {
namespace {

using testing_support::data_page;

constexpr const char* PAGE = R"html(<html><head><title>Prompt Page</title></head><body>
<button id="ask" onclick="window.answer = confirm('Running this report can take a minute.\nContinue?')">Ask</button>
</body></html>)html";

const std::string ASKED = "Running this report can take a minute.\nContinue?";

void ask(Session& session) {
  session.navigate(data_page(PAGE));
  session.find_element(by_id("ask")).click();
}

TEST(BrowserPrompts, AHandlerHearsEachBlockingPromptWhole) {
  struct AnswerCase {
    PromptAnswer answer;
    bool page_heard;
  };
  std::vector<std::string> heard;
  PromptAnswer next = PromptAnswer::Accept;
  ChromiumOptions options = testing_support::headless_chromium();
  options.prompt_handler = [&](const std::string& text) {
    heard.push_back(text);
    return next;
  };
  const auto session = Session::start(options);
  for (const AnswerCase& c : {AnswerCase{PromptAnswer::Accept, true}, AnswerCase{PromptAnswer::Dismiss, false}}) {
    heard.clear();
    next = c.answer;
    ask(*session);
    // The command that the prompt blocked runs once it is answered.
    EXPECT_EQ(session->title(), "Prompt Page");
    EXPECT_EQ(heard, std::vector<std::string>{ASKED});
    EXPECT_EQ(session->execute_script("return window.answer;"), c.page_heard);
    EXPECT_EQ(session->alert_text(), std::nullopt);
  }
  session->quit();
}

TEST(BrowserPrompts, WithoutAHandlerThePromptStaysOpenAndItsTextComesWithTheError) {
  const auto session = Session::start(testing_support::headless_chromium());
  ask(*session);
  try {
    session->title();
    ADD_FAILURE() << "no error raised";
  } catch (const UnexpectedAlertOpenError& blocked) {
    EXPECT_EQ(blocked.prompt_text(), ASKED);
  }
  EXPECT_EQ(session->alert_text(), ASKED) << "the driver left it for the client";
  EXPECT_FALSE(session->answer_open_prompt()) << "no handler to answer it";
  session->command(DISMISS_ALERT);
  EXPECT_EQ(session->alert_text(), std::nullopt);
  EXPECT_EQ(session->execute_script("return window.answer;"), false);
  session->quit();
}

}  // namespace
}  // namespace punchtally::webdriver
