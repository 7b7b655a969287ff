// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/session.h"

#include <gtest/gtest.h>

#include <functional>
#include <stop_token>
#include <thread>

#include "error/stop_error.h"
#include "webdriver/error_mapping.h"
#include "webdriver/errors.h"
#include "webdriver/expected_conditions.h"
#include "webdriver/keys.h"
#include "webdriver/waiter.h"
#include "webdriver_support/test_browser.h"
#include "webdriver_support/test_page.h"

namespace punchtally::webdriver {
namespace {

using namespace std::chrono_literals;
using testing_support::data_page;

// Drives one real headless Chromium through Session and checks what its commands return and which
// errors they throw. The browser is started once for the suite, and the setup before each test
// loads the page below again, so a test may click, type or navigate away freely. Tabs and the
// choice of current window are not undone by that load, so a test that changes them has to go back
// to the window it came from. The tests run from single commands and element lookups to waits,
// stop requests, windows and use from several threads.
constexpr const char* PAGE = R"(<html><head><title>Client Page</title></head><body>
<h1>Heading</h1>
<p class="note">First note</p><p class="note">Second note</p>
<div id='odd "id" \ here'>Odd id</div>
<button id="go" onclick="document.getElementById('out').textContent='clicked'">Go <b>now</b></button>
<span id="out"></span>
<div id="hidden" style="display:none">Hidden</div>
<button id="off" disabled>Off</button>
<input id="first" value="preset"><input id="second" onkeydown="if (event.key === 'Enter') document.title = 'entered'">
<script>setTimeout(() => document.body.insertAdjacentHTML('beforeend', '<p id="late">Late</p>'), 300);</script>
</body></html>)";

class SessionCommands : public testing::Test {
 protected:
  static void SetUpTestSuite() { shared_session = Session::start(testing_support::headless_chromium()); }
  // The browser is quit by an explicit call, so its end does not hang on whether this pointer is
  // the last owner of the session.
  static void TearDownTestSuite() {
    shared_session->quit();
    shared_session.reset();
  }
  // Loading the page afresh restores its title, inputs and output text, and starts the 300 ms
  // timer of the late paragraph again.
  void SetUp() override { shared_session->navigate(data_page(PAGE)); }

  // Typing changes an input's value property and not its value attribute, so the property is read
  // by script. The element travels to the script as its JSON reference.
  static std::string value_of(const Element& element) {
    return shared_session->execute_script("return arguments[0].value;", nlohmann::json::array({element.to_json()}))
        .get<std::string>();
  }

  static std::shared_ptr<Session> shared_session;
};

std::shared_ptr<Session> SessionCommands::shared_session;

// The driver service, not the client's own HTTP, must be the one that times
// out: the client waits longer than every limit of the session.
TEST_F(SessionCommands, StartsWithAPageLoadLimitBelowTheClientsOwn) {
  // Asks the driver itself which limits it holds, in milliseconds, instead of relying on what the
  // client believes it has set.
  constexpr SessionEndpoint GET_TIMEOUTS{"Get Timeouts", HttpMethod::Get, "/session/{sessionId}/timeouts"};
  const nlohmann::json timeouts = shared_session->command(GET_TIMEOUTS);
  EXPECT_EQ(timeouts.at("pageLoad"), 30'000);
  EXPECT_EQ(timeouts.at("script"), 30'000);
  EXPECT_EQ(timeouts.at("implicit"), 0);
  // The three results fit a margin of 30 s over the page load limit with a floor of 120 s: 30 and
  // 3 would give 60 and 33 and are raised to 120, while 300 gives 330.
  EXPECT_EQ(command_timeout_for(std::chrono::seconds(30)), std::chrono::seconds(120));
  EXPECT_EQ(command_timeout_for(std::chrono::seconds(3)), std::chrono::seconds(120));
  EXPECT_EQ(command_timeout_for(std::chrono::seconds(300)), std::chrono::seconds(330));
}

TEST_F(SessionCommands, ReadsTitleAndAddress) {
  EXPECT_EQ(shared_session->title(), "Client Page");
  // Searching backwards from position 0 can only match at the very start, so this is a test for a
  // prefix.
  EXPECT_EQ(shared_session->current_url().rfind("data:text/html", 0), 0u);
}

TEST_F(SessionCommands, FindsByEveryLocatorKind) {
  // The first id holds a space, double quotes and a backslash, so it is found only if the locator
  // escapes them. The class matches two paragraphs, and the first in the page must win. The XPath
  // looks at the button's whole text, including the part inside its nested tag.
  const std::pair<Locator, std::string> cases[] = {
      {by_id(R"(odd "id" \ here)"), "Odd id"},
      {by_tag_name("h1"), "Heading"},
      {by_css("p.note"), "First note"},
      {by_xpath("//button[contains(.,'now')]"), "Go now"},
  };
  for (const auto& [locator, text] : cases) {
    EXPECT_EQ(shared_session->find_element(locator).text(), text) << locator.value;
  }
  EXPECT_EQ(shared_session->find_elements(by_css("p.note")).size(), 2u);
  // An absent element is an empty list for the plural search but an error for the singular one.
  EXPECT_TRUE(shared_session->find_elements(by_id("absent")).empty());
  EXPECT_THROW(shared_session->find_element(by_id("absent")), NoSuchElementError);

  const Element button = shared_session->find_element(by_id("go"));
  EXPECT_EQ(button.find_element(by_tag_name("b")).text(), "now");
  // The page does have paragraphs, but none inside the button: a search from an element must stay
  // within it.
  EXPECT_EQ(button.find_elements(by_tag_name("p")).size(), 0u);
}

TEST_F(SessionCommands, TellsDisplayedAndEnabled) {
  const Element hidden = shared_session->find_element(by_id("hidden"));
  const Element off = shared_session->find_element(by_id("off"));
  const Element go = shared_session->find_element(by_id("go"));
  EXPECT_FALSE(hidden.is_displayed());
  // A disabled button is still displayed; the two answers are independent.
  EXPECT_TRUE(off.is_displayed());
  EXPECT_FALSE(off.is_enabled());
  EXPECT_TRUE(go.is_displayed());
  EXPECT_TRUE(go.is_enabled());
}

TEST_F(SessionCommands, ClicksClearsAndTypesKeys) {
  shared_session->find_element(by_id("go")).click();
  EXPECT_EQ(shared_session->find_element(by_id("out")).text(), "clicked");

  const Element first = shared_session->find_element(by_id("first"));
  first.clear();
  EXPECT_EQ(value_of(first), "");
  first.send_keys("abc");
  EXPECT_EQ(value_of(first), "abc");
  // CONTROL stays held down until NULL_KEY releases it. The keys thus select all of the text, let
  // go of the modifier, and then delete the selection with a plain DELETE.
  first.send_keys(std::string(keys::CONTROL) + "a" + std::string(keys::NULL_KEY) + std::string(keys::DELETE));
  EXPECT_EQ(value_of(first), "");
  first.send_keys("x" + std::string(keys::TAB));
  EXPECT_EQ(shared_session->execute_script("return document.activeElement.id;"), "second");

  // The input's key handler changes the title only for Enter, so the title shows that a real key
  // event reached the page.
  shared_session->find_element(by_id("second")).send_keys(keys::ENTER);
  EXPECT_EQ(shared_session->title(), "entered");
}

TEST_F(SessionCommands, ScriptsTakeAndReturnElementsAndJson) {
  const Element go = shared_session->find_element(by_id("go"));
  // The reference must arrive in the script as the live element, whose id is "go", and 7 as a
  // number; joining them gives "go7".
  EXPECT_EQ(shared_session->execute_script("return arguments[0].id + arguments[1];",
                                           nlohmann::json::array({go.to_json(), 7})),
            "go7");
  const Element heading =
      shared_session->element_from(shared_session->execute_script("return document.querySelector('h1');"));
  EXPECT_EQ(heading.text(), "Heading");
  // The outer parentheses keep the macro from splitting the braced value at its commas.
  EXPECT_EQ(shared_session->execute_script("return {a: [1, 'x', null]};"), (nlohmann::json{{"a", {1, "x", nullptr}}}));
  EXPECT_THROW(shared_session->execute_script("throw new Error('boom');"), JavascriptError);
  EXPECT_THROW(shared_session->element_from(5), WebDriverError);
}

TEST_F(SessionCommands, AnElementOfAPageThatWentIsStale) {
  // The element refers to a node of the current document, which the next navigation replaces.
  const Element heading = shared_session->find_element(by_tag_name("h1"));
  shared_session->navigate(data_page("<title>Other</title><p>other</p>"));
  EXPECT_THROW(heading.text(), StaleElementReferenceError);
}

// chromedriver describes its failures with a stack trace, which the error
// keeps; typing into an element keeps none, as the trace could quote the
// typed text.
TEST_F(SessionCommands, TheDriversTraceStaysOnTheErrorExceptForTypedText) {
  try {
    shared_session->find_element(by_id("absent"));
    FAIL() << "found an absent element";
  } catch (const NoSuchElementError& error) {
    EXPECT_FALSE(error.driver_detail().stacktrace.empty()) << error.what();
    EXPECT_LE(error.driver_detail().stacktrace.size(), DRIVER_DETAIL_LIMIT + 40);
  }
  // Found before the page is left, so that the click and the typing below fail with the same error
  // and differ only in the command.
  const Element box = shared_session->find_element(by_id("first"));
  shared_session->navigate(data_page("<title>Other</title><p>other</p>"));
  // Returns the detail of the stale element error. Without the recorded failure, a command that
  // did not throw would yield an empty detail and pass for the typing case.
  const auto detail_of = [](const std::function<void()>& command) {
    try {
      command();
    } catch (const StaleElementReferenceError& error) {
      return error.driver_detail();
    }
    ADD_FAILURE() << "the element is not stale";
    return DriverDetail{};
  };
  EXPECT_FALSE(detail_of([&box] { box.click(); }).empty());
  EXPECT_TRUE(detail_of([&box] { box.send_keys("typed secret"); }).empty());
}

TEST_F(SessionCommands, WaiterPollsUntilTheConditionHoldsOrTimesOut) {
  // The paragraph is added 300 ms after the page's script runs, so the wait may need several polls
  // but ends well within 5 s.
  const Waiter patient(shared_session, 5s, 20ms);
  EXPECT_EQ(patient.until(conditions::visibility_of_element_located(by_id("late")), "the late text").text(), "Late");
  EXPECT_TRUE(patient.until(conditions::title_does_not_contain("Login"), "the title"));

  const Waiter brief(shared_session, 200ms, 20ms);
  try {
    brief.until(conditions::presence_of_element_located(by_id("never")), "the element that never comes");
    FAIL() << "no time-out";
  } catch (const TimeoutError& error) {
    EXPECT_NE(std::string(error.what()).find("the element that never comes"), std::string::npos) << error.what();
  }
  EXPECT_THROW(brief.until(conditions::element_to_be_clickable(by_id("off")), "the disabled button"), TimeoutError);
  // An error of the script itself has to leave the wait at once as what it is, and not be polled
  // away into a time-out.
  EXPECT_THROW(brief.until([](Session& s) { return s.execute_script("return nosuchname;").is_null(); }, "a script"),
               JavascriptError);
}

// Whether the stop comes before the wait begins or during it, the wait ends
// with the stop and not with its two-minute time-out.
TEST_F(SessionCommands, AStopRequestEndsAWaitAndAPause) {
  std::stop_source stop;
  const Waiter long_wait(shared_session, 120s, 20ms, stop.get_token());
  std::thread asker([&stop] {
    std::this_thread::sleep_for(200ms);
    stop.request_stop();
  });
  EXPECT_THROW(long_wait.until(conditions::presence_of_element_located(by_id("never")), "an element"),
               StopRequestedError);
  // Reached even when the expectation above fails, since that does not end the test. A thread
  // destroyed before it is joined would end the program. After the join the stop has surely been
  // requested, which the next pause relies on.
  asker.join();
  EXPECT_THROW(pause(stop.get_token(), 120s), StopRequestedError);
  // A condition that holds at once needs no pause, stopped or not.
  EXPECT_EQ(long_wait.until(conditions::presence_of_element_located(by_tag_name("h1")), "the heading").text(),
            "Heading");
  // A default token belongs to no stop source, so this pause simply runs out.
  EXPECT_NO_THROW(pause(std::stop_token(), 1ms));
}

TEST_F(SessionCommands, OpensSwitchesAndListsWindows) {
  const std::string original = shared_session->window_handles().back();
  const std::size_t before = shared_session->window_handles().size();
  // Chromium refuses data: addresses in windows that a page opens.
  shared_session->execute_script("window.open('about:blank', '_blank');");
  // The new tab may not be listed yet when the script returns.
  Waiter(shared_session, 5s, 20ms).until(conditions::number_of_windows_greater_than(before), "a new tab");
  const std::vector<std::string> handles = shared_session->window_handles();
  // Ends the test here if the count is off, before the lines below navigate and close the wrong
  // window.
  ASSERT_EQ(handles.size(), before + 1);
  shared_session->switch_to_window(handles.back());
  shared_session->navigate(data_page("<title>Second Tab</title>"));
  EXPECT_EQ(shared_session->title(), "Second Tab");
  shared_session->execute_script("window.close();");
  // Closing the tab leaves the session pointed at a window that is gone, so commands fail until
  // another is chosen. The switch back also lets the next test load its page.
  EXPECT_THROW(shared_session->title(), NoSuchWindowError);
  shared_session->switch_to_window(original);
  EXPECT_EQ(shared_session->title(), "Client Page");
  EXPECT_THROW(shared_session->switch_to_window("no-such-window"), NoSuchWindowError);
}

TEST_F(SessionCommands, CommandsFromSeveralThreadsAreSentOneAtATime) {
  std::vector<std::thread> threads;
  threads.reserve(3);
  std::atomic<int> answered = 0;
  for (int t = 0; t < 3; ++t) {
    threads.emplace_back([&answered] {
      for (int i = 0; i < 20; ++i) {
        // Only an answer that belongs to this very command counts. Three threads with 20 calls
        // each must reach 60, so one mixed-up reply shows in the total.
        if (shared_session->title() == "Client Page") {
          ++answered;
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(answered, 60);
}

}  // namespace
}  // namespace punchtally::webdriver
