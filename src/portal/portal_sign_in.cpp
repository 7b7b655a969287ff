// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/portal_sign_in.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "error/stop_error.h"
#include "narration/task_plans.h"
#include "portal/covered_click.h"
#include "portal/page_basics.h"
#include "portal/page_load_limit.h"
#include "portal/page_scripts.h"
#include "portal/portal_error.h"
#include "portal/portal_navigation.h"
#include "portal/portal_words.h"
#include "portal/sign_in_page.h"
#include "webdriver/errors.h"
#include "webdriver/expected_conditions.h"
#include "webdriver/keys.h"
#include "webdriver/waiter.h"

namespace punchtally {

namespace {

using namespace std::chrono_literals;
namespace conditions = webdriver::conditions;

constexpr auto FIELD_WAIT = 20s;
constexpr auto NEXT_STEP_WAIT = 3s;

constexpr std::string_view PASSWORD_BOX = "floatingPassword";
constexpr std::array NEXT_STEP_BUTTONS{
    "//button[contains(.,'Next')]",
    "//button[contains(.,'Continue')]",
    "//button[contains(.,'Sign in')]",
};
constexpr const char* SIGN_IN_BUTTON = "//button[contains(.,'Sign In') or contains(.,'Login') or contains(.,'Log In')]";

// Clicks the box (or focuses it beneath a layer that takes the click) and
// types the text in place of what it holds, Control+A and Delete in the same
// typing command.
void fill_box(const std::shared_ptr<webdriver::Session>& driver, std::string_view id, const std::string& text,
              const PortalNarration& narration) {
  const std::string box_id(id);
  const webdriver::Element box = webdriver::Waiter(driver, FIELD_WAIT)
                                     .until(conditions::visibility_of_element_located(webdriver::by_id(box_id)),
                                            "the element with id \"" + box_id + "\" to be displayed");
  click_or_focus_beneath_layer(*driver, box, narration);
  box.send_keys(webdriver::keys::replacing_text(text));
}

// The portal may ask for the user name alone first; a page without that step
// shows none of these buttons, and each wait then runs out.
std::optional<webdriver::Element> next_step_button(const std::shared_ptr<webdriver::Session>& driver) {
  for (const char* expression : NEXT_STEP_BUTTONS) {
    try {
      return webdriver::Waiter(driver, NEXT_STEP_WAIT)
          .until(conditions::element_to_be_clickable(webdriver::by_xpath(expression)),
                 std::string("the button ") + expression + " to be clickable");
    } catch (const webdriver::TimeoutError&) {
      // Not this page's Next step; try the next candidate.
    }
  }
  return std::nullopt;
}

constexpr auto SIGNED_IN_WAIT = 40s;
// A person types a code in seconds: a quarter second between looks is soon
// enough and costs the browser nothing.
constexpr auto CODE_POLL = 250ms;

std::string still_signing_in_message(const WindowCaptions& captions) {
  return "The portal still shows its sign-in page 40 s after signing in, so the user name or password was probably "
         "not accepted. Check them and press \"" +
         captions.login + "\" again.";
}
std::string headless_code_message(const WindowCaptions& captions) {
  return "The portal asks for a verification code, and a browser run headless has no window to type it in, so the "
         "browser was closed. Untick \"" +
         captions.run_headless + "\" and press \"" + captions.login + "\" again.";
}
std::string headless_asks_advice(const WindowCaptions& captions) {
  return "A browser run headless has no window to answer it in, so the browser was closed. Untick \"" +
         captions.run_headless + "\" and press \"" + captions.login + "\" again.";
}
// A message must stand this long before it counts as the portal's answer:
// a page that says "Signing in..." while it works is still at work.
constexpr auto MESSAGE_STANDS = 1s;

// The page once it has lost the sign-in marker from its title, asks for a
// code or for something else, or shows a message of its own that was not on
// the page before the password was sent and stands for a moment. A prompt
// after which the sign-in page stays is the portal's refusal, in its words.
std::function<std::optional<SignInAnswer>(webdriver::Session&)> sign_in_answered(const BrowserPrompts::AskedStep& asked,
                                                                                 const WindowCaptions& captions,
                                                                                 std::string message_before) {
  struct Seen {
    std::string message;
    std::chrono::steady_clock::time_point since;
  };
  return [&asked, &captions, message_before = std::move(message_before),
          seen = Seen{}](webdriver::Session& driver) mutable -> std::optional<SignInAnswer> {
    SignInAnswer page = read_sign_in_answer(driver);
    if (page.asks_for_code || page.asks || page.title.find(LOGIN_TITLE_MARKER) == std::string::npos) return page;
    if (const std::optional<std::string> refusal = asked.refusal()) {
      throw PortalSaidError(*refusal, "Do what it asks, then press \"" + captions.login + "\" again.");
    }
    if (page.message.empty() || page.message == message_before) return std::nullopt;
    const auto now = std::chrono::steady_clock::now();
    if (page.message != seen.message) seen = Seen{page.message, now};
    if (now - seen.since >= MESSAGE_STANDS) return page;
    return std::nullopt;
  };
}

SignInAnswer wait_for_answer(const std::shared_ptr<webdriver::Session>& driver, const std::string& message_before,
                             const std::stop_token& stop, const BrowserPrompts::AskedStep& asked,
                             const WindowCaptions& captions) {
  try {
    return webdriver::Waiter(driver, SIGNED_IN_WAIT, std::chrono::milliseconds(100), stop)
        .until(sign_in_answered(asked, captions, message_before), "the page title to lose \"Login\"");
  } catch (const webdriver::TimeoutError&) {
    // The portal answers wrong credentials with its sign-in page again, so a
    // title that keeps the marker is most likely a refused sign-in.
    throw SignInRefusedError(still_signing_in_message(captions));
  }
}

}  // namespace

PortalSignIn::PortalSignIn(BrowserSession& browser, PortalNarration narration, std::string rosnet_url,
                           std::chrono::seconds page_load_limit, std::chrono::seconds code_entry, std::stop_token stop)
    : browser_(browser),
      narration_(std::move(narration)),
      rosnet_url_(std::move(rosnet_url)),
      page_load_limit_(page_load_limit),
      code_entry_(code_entry),
      stop_(std::move(stop)) {}

void PortalSignIn::login(const std::string& username, const std::string& password, BrowserMode mode) {
  narration_.step(listed(TaskStep::OpeningBrowser, SIGN_IN_STEPS));
  browser_.ensure_browser(mode);
  within_page_load_limit(rosnet_url_, page_load_limit_, [&] {
    const auto current = browser_.open_state();
    const auto& driver = current->driver;

    narration_.step(listed(TaskStep::OpeningPortal, SIGN_IN_STEPS));
    narration_.log("Opening ROSNET portal...");
    navigate_to_portal_page(*driver, rosnet_url_);
    const AddressAndTitle opened = wait_for_body_then_address_and_title(*current->wait);
    narration_.log("Current URL: " + opened.url);
    narration_.log("Page title: " + opened.title);

    narration_.step(listed(TaskStep::EnteringUserName, SIGN_IN_STEPS));
    fill_box(driver, USERNAME_BOX, username, narration_);
    narration_.log("Entered username.");

    if (const std::optional<webdriver::Element> next_button = next_step_button(driver)) {
      click_beneath_layer(*driver, *next_button, narration_);
      narration_.log("Clicked Next button.");
    }

    narration_.step(listed(TaskStep::EnteringPassword, SIGN_IN_STEPS));
    fill_box(driver, PASSWORD_BOX, password, narration_);
    narration_.log("Entered password.");

    const webdriver::Element sign_in_button =
        webdriver::Waiter(driver, FIELD_WAIT)
            .until(conditions::element_to_be_clickable(webdriver::by_xpath(SIGN_IN_BUTTON)),
                   "the sign-in button to be clickable");
    // What the sign-in page says before it is sent is no answer to it.
    const std::string message_before =
        page_scripts::text_at(driver->execute_script(page_scripts::READ_PAGE_MESSAGE), "alert");
    // From the click on, a prompt is the portal's answer to the sign-in.
    const BrowserPrompts::AskedStep asked(browser_.prompts());
    click_beneath_layer(*driver, sign_in_button, narration_);
    narration_.log("Clicked sign in.");
    narration_.step(listed(TaskStep::SigningIn, SIGN_IN_STEPS));
    narration_.log("Waiting for login to complete...");

    const SignInAnswer signed_in = wait_until_signed_in(*current, asked, message_before);
    narration_.log("Logged in. Current URL: " + signed_in.url);
    narration_.log("Logged in page title: " + signed_in.title);
  });
}

void PortalSignIn::end_code_wait() {
  const std::lock_guard lock(code_wait_mutex_);
  code_wait_.request_stop();
}

SignInAnswer PortalSignIn::wait_until_signed_in(const BrowserSession::State& current,
                                                const BrowserPrompts::AskedStep& asked,
                                                const std::string& message_before) {
  // One stop for the waits of this sign-in: "Close Browser" during the code
  // step requests it, and so does the window's own stop.
  std::stop_source wait_stop;
  {
    const std::lock_guard lock(code_wait_mutex_);
    code_wait_ = wait_stop;
  }
  const std::stop_callback window_stop(stop_, [&wait_stop] { wait_stop.request_stop(); });
  bool code_step = true;
  try {
    SignInAnswer answer =
        wait_for_answer(current.driver, message_before, wait_stop.get_token(), asked, narration_.captions());
    // A wrong code shows the code page again; each code page, and each page
    // that asks for something else, has the whole wait for a person.
    while (answer.asks_for_code || answer.asks) {
      code_step = answer.asks_for_code;
      if (answer.asks_for_code) {
        wait_for_verification_code(current, wait_stop.get_token());
      } else {
        wait_for_person_to_answer(current, *answer.asks, wait_stop.get_token());
      }
      answer = wait_for_answer(current.driver, message_before, wait_stop.get_token(), asked, narration_.captions());
    }
    if (answer.title.find(LOGIN_TITLE_MARKER) != std::string::npos) {
      throw SignInRefusedError(refused_sign_in_message(answer.message, narration_.captions()));
    }
    return answer;
  } catch (const StopRequestedError&) {
    if (stop_.stop_requested()) throw;
    if (code_step) throw CodeWaitEndedError();
    throw CodeWaitEndedError("Stopped waiting for the answer to the portal.");
  }
}

void PortalSignIn::wait_for_person_to_answer(const BrowserSession::State& current, const std::string& asks,
                                             const std::stop_token& stop) {
  const std::string quoted = quoted_words(asks);
  if (current.mode == BrowserMode::Headless) {
    narration_.log("The portal asks: " + quoted);
    browser_.close_browser();
    throw PortalAsksError("The portal did not finish the sign-in. It asks: " + quoted + "\n\n" +
                          headless_asks_advice(narration_.captions()));
  }
  narration_.step(listed(TaskStep::AnsweringPortal, SIGN_IN_STEPS));
  const std::string wait = wait_text(code_entry_);
  narration_.log("The portal asks: " + quoted + "\nAnswer it in the browser window; waiting up to " + wait + "...");
  try {
    webdriver::Waiter(current.driver, code_entry_, CODE_POLL, stop)
        .until([](webdriver::Session& driver) { return !read_sign_in_answer(driver).asks; },
               "the portal's question to be answered");
  } catch (const webdriver::TimeoutError&) {
    throw PortalAsksError("The portal's question was not answered in the browser window within " + wait +
                          ". It asks: " + quoted + "\n\nPress \"" + narration_.captions().login +
                          "\" again and answer it in the browser window.");
  }
  narration_.log("The portal's question is answered.");
}

void PortalSignIn::wait_for_verification_code(const BrowserSession::State& current, const std::stop_token& stop) {
  if (current.mode == BrowserMode::Headless) {
    // A headless browser reused by the next sign-in would stop at the same
    // page: closing it lets "1) Login" open one with a window.
    browser_.close_browser();
    throw VerificationCodeError(headless_code_message(narration_.captions()));
  }
  // Announced before the log line, so that the window offers "Close Browser"
  // by the time the person reads it.
  narration_.step(listed(TaskStep::EnteringCode, SIGN_IN_STEPS));
  const std::string wait = wait_text(code_entry_);
  narration_.log("The portal asks for a verification code. Enter it in the browser window; waiting up to " + wait +
                 "...");
  try {
    webdriver::Waiter(current.driver, code_entry_, CODE_POLL, stop)
        .until([](webdriver::Session& driver) { return !read_sign_in_answer(driver).asks_for_code; },
               "the verification code to be entered");
  } catch (const webdriver::TimeoutError&) {
    throw VerificationCodeError("No verification code was entered in the browser window within " + wait + ". Press \"" +
                                narration_.captions().login +
                                "\" again and type the code when the portal asks for it.");
  }
  narration_.log("The verification step is done.");
}

}  // namespace punchtally
