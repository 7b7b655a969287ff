// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/verification_step.h"

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "error/stop_error.h"
#include "narration/task_plans.h"
#include "portal/page_scripts.h"
#include "portal/portal_error.h"
#include "portal/portal_sign_in.h"
#include "portal/sign_in_page.h"
#include "webdriver/errors.h"
#include "webdriver/waiter.h"

namespace punchtally {

namespace {

using namespace std::chrono_literals;

constexpr auto SIGNED_IN_WAIT = 40s;
// A person types a code in seconds: a quarter second between looks is soon
// enough and costs the browser nothing.
constexpr auto CODE_POLL = 250ms;

constexpr const char* STILL_SIGNING_IN_MESSAGE =
    "The portal still shows its sign-in page 40 s after signing in, so the user name or password was probably "
    "not accepted. Check them and press \"1) Login\" again.";
constexpr const char* HEADLESS_CODE_MESSAGE =
    "The portal asks for a verification code, and a browser run headless has no window to type it in, so the "
    "browser was closed. Untick \"Run headless\" and press \"1) Login\" again.";

// Texts are cut by code point, as the input descriptions are; an ancestor's
// text beyond the first few lines is no longer near the box.
const std::string_view READ_SIGN_IN_ANSWER = R"js(
const CODE_WORDS = /\b(verification|security|one[\s-]?time|authentication|authenticator)\s+(\S+\s+)?(pass)?codes?\b/i;
const TEXT_TYPES = ['', 'text', 'tel', 'number', 'password', 'search'];
const clean = (v) => (v === null || v === undefined ? '' : String(v)).replace(/\s+/g, ' ').trim();
const cut = (v) => Array.from(clean(v)).slice(0, 200).join('');
const isVisible = (el) => {
  const style = window.getComputedStyle(el);
  const box = el.getBoundingClientRect();
  return style.display !== 'none' && style.visibility !== 'hidden' && box.width > 0 && box.height > 0;
};
const labelsOf = (el) => {
  const texts = Array.from(el.labels || []).map((label) => label.innerText);
  for (const id of clean(el.getAttribute('aria-labelledby')).split(' ')) {
    const named = id ? document.getElementById(id) : null;
    if (named) texts.push(named.innerText);
  }
  texts.push(el.getAttribute('aria-label'), el.placeholder, el.title);
  return texts;
};
const nearbyTexts = (el) => {
  const texts = [];
  let node = el.parentElement;
  for (let step = 0; step < 3 && node; step++, node = node.parentElement) texts.push(cut(node.innerText));
  return texts;
};
const asksForCode = (el) => {
  if (el.tagName !== 'INPUT' || !TEXT_TYPES.includes(el.type) || el.disabled || el.readOnly || !isVisible(el)) {
    return false;
  }
  const tokens = clean(el.getAttribute('autocomplete')).toLowerCase().split(' ');
  if (tokens.includes('one-time-code')) return true;
  if (el.type === 'password') return false;
  return labelsOf(el).concat(nearbyTexts(el)).some((text) => CODE_WORDS.test(clean(text)));
};
return {
  url: document.URL,
  title: document.title,
  code: Array.from(document.querySelectorAll('input')).some(asksForCode),
};
)js";

// The page once it has lost the sign-in marker from its title, or asks for a
// code.
std::function<std::optional<SignInAnswer>(webdriver::Session&)> sign_in_answered() {
  return [](webdriver::Session& driver) -> std::optional<SignInAnswer> {
    SignInAnswer page = read_sign_in_answer(driver);
    if (page.asks_for_code || page.title.find(LOGIN_TITLE_MARKER) == std::string::npos) return page;
    return std::nullopt;
  };
}

SignInAnswer wait_for_answer(const std::shared_ptr<webdriver::Session>& driver, const std::stop_token& stop) {
  try {
    return webdriver::Waiter(driver, SIGNED_IN_WAIT, std::chrono::milliseconds(100), stop)
        .until(sign_in_answered(), "the page title to lose \"Login\"");
  } catch (const webdriver::TimeoutError&) {
    // The portal answers wrong credentials with its sign-in page again, so a
    // title that keeps the marker is most likely a refused sign-in.
    throw SignInRefusedError(STILL_SIGNING_IN_MESSAGE);
  }
}

}  // namespace

SignInAnswer read_sign_in_answer(webdriver::Session& driver) {
  const nlohmann::json page = driver.execute_script(READ_SIGN_IN_ANSWER);
  const bool code = page.is_object() && page.value("code", false) == true;
  return {page_scripts::text_at(page, "url"), page_scripts::text_at(page, "title"), code};
}

std::string wait_text(std::chrono::seconds wait) {
  const auto count = wait.count();
  if (count % 60 != 0) return std::to_string(count) + (count == 1 ? " second" : " seconds");
  return std::to_string(count / 60) + (count == 60 ? " minute" : " minutes");
}

void PortalSignIn::end_code_wait() {
  const std::lock_guard lock(code_wait_mutex_);
  code_wait_.request_stop();
}

SignInAnswer PortalSignIn::wait_until_signed_in(const BrowserSession::State& current) {
  // One stop for the waits of this sign-in: "Close Browser" during the code
  // step requests it, and so does the window's own stop.
  std::stop_source wait_stop;
  {
    const std::lock_guard lock(code_wait_mutex_);
    code_wait_ = wait_stop;
  }
  const std::stop_callback window_stop(stop_, [&wait_stop] { wait_stop.request_stop(); });
  try {
    SignInAnswer answer = wait_for_answer(current.driver, wait_stop.get_token());
    // A wrong code shows the code page again; each code page has the whole
    // wait for a person.
    while (answer.asks_for_code) {
      wait_for_verification_code(current, wait_stop.get_token());
      answer = wait_for_answer(current.driver, wait_stop.get_token());
    }
    return answer;
  } catch (const StopRequestedError&) {
    if (stop_.stop_requested()) throw;
    throw CodeWaitEndedError();
  }
}

void PortalSignIn::wait_for_verification_code(const BrowserSession::State& current, const std::stop_token& stop) {
  if (current.mode == BrowserMode::Headless) {
    // A headless browser reused by the next sign-in would stop at the same
    // page: closing it lets "1) Login" open one with a window.
    browser_.close_browser();
    throw VerificationCodeError(HEADLESS_CODE_MESSAGE);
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
    throw VerificationCodeError("No verification code was entered in the browser window within " + wait +
                                ". Press \"1) Login\" again and type the code when the portal asks for it.");
  }
  narration_.log("The verification step is done.");
}

}  // namespace punchtally
