// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/portal_sign_in.h"

#include <array>
#include <chrono>
#include <optional>
#include <utility>

#include "narration/task_plans.h"
#include "portal/page_basics.h"
#include "portal/page_load_limit.h"
#include "portal/portal_navigation.h"
#include "portal/sign_in_page.h"
#include "webdriver/errors.h"
#include "webdriver/expected_conditions.h"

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

// Clicks the box, clears it and types the text.
void fill_box(const std::shared_ptr<webdriver::Session>& driver, std::string_view id, const std::string& text) {
  const std::string box_id(id);
  const webdriver::Element box = webdriver::Waiter(driver, FIELD_WAIT)
                                     .until(conditions::visibility_of_element_located(webdriver::by_id(box_id)),
                                            "the element with id \"" + box_id + "\" to be displayed");
  box.click();
  box.clear();
  box.send_keys(text);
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
    wait_for_body(*current->wait);
    const AddressAndTitle opened = address_and_title(*driver);
    narration_.log("Current URL: " + opened.url);
    narration_.log("Page title: " + opened.title);

    narration_.step(listed(TaskStep::EnteringUserName, SIGN_IN_STEPS));
    fill_box(driver, USERNAME_BOX, username);
    narration_.log("Entered username.");

    if (const std::optional<webdriver::Element> next_button = next_step_button(driver)) {
      next_button->click();
      narration_.log("Clicked Next button.");
    }

    narration_.step(listed(TaskStep::EnteringPassword, SIGN_IN_STEPS));
    fill_box(driver, PASSWORD_BOX, password);
    narration_.log("Entered password.");

    webdriver::Waiter(driver, FIELD_WAIT)
        .until(conditions::element_to_be_clickable(webdriver::by_xpath(SIGN_IN_BUTTON)),
               "the sign-in button to be clickable")
        .click();
    narration_.log("Clicked sign in.");
    narration_.step(listed(TaskStep::SigningIn, SIGN_IN_STEPS));
    narration_.log("Waiting for login to complete...");

    const SignInAnswer signed_in = wait_until_signed_in(*current);
    narration_.log("Logged in. Current URL: " + signed_in.url);
    narration_.log("Logged in page title: " + signed_in.title);
  });
}

}  // namespace punchtally
