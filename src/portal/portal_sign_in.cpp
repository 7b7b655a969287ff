// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/rosnet_automation.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "narration/task_plans.h"
#include "portal/page_load_limit.h"
#include "portal/page_scripts.h"
#include "portal/portal_error.h"
#include "portal/portal_navigation.h"
#include "portal/sign_in_page.h"
#include "punchtally/build_constants.h"
#include "report/report_phrases.h"
#include "text/whitespace.h"
#include "webdriver/errors.h"
#include "webdriver/expected_conditions.h"

namespace punchtally {

namespace {

using namespace std::chrono_literals;
namespace conditions = webdriver::conditions;

constexpr auto FIELD_WAIT = 20s;
constexpr auto NEXT_STEP_WAIT = 3s;
constexpr auto NEW_TAB_WAIT = 10s;

constexpr std::string_view PASSWORD_BOX = "floatingPassword";
constexpr std::array NEXT_STEP_BUTTONS{
    "//button[contains(.,'Next')]",
    "//button[contains(.,'Continue')]",
    "//button[contains(.,'Sign in')]",
};
constexpr const char* SIGN_IN_BUTTON = "//button[contains(.,'Sign In') or contains(.,'Login') or contains(.,'Log In')]";
constexpr const char* OPEN_TAB_SCRIPT = "window.open(arguments[0], '_blank');";

struct AddressAndTitle {
  std::string url;
  std::string title;
};

AddressAndTitle address_and_title(webdriver::Session& driver) {
  const nlohmann::json page = driver.execute_script(page_scripts::READ_ADDRESS_AND_TITLE);
  return {page_scripts::text_at(page, "url"), page_scripts::text_at(page, "title")};
}

// The window handles once there are more than `count` of them.
std::function<std::optional<std::vector<std::string>>(webdriver::Session&)> more_windows_than(std::size_t count) {
  return [count](webdriver::Session& driver) -> std::optional<std::vector<std::string>> {
    std::vector<std::string> handles = driver.window_handles();
    if (handles.size() <= count) {
      return std::nullopt;
    }
    return handles;
  };
}

void wait_for_body(const webdriver::Waiter& waiter) {
  waiter.until(conditions::presence_of_element_located(webdriver::by_tag_name("body")), "the page body");
}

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

// The path of an address, "/Report/Select/115"; empty when it has none
// beyond "/".
std::string_view address_path(std::string_view address) {
  const std::size_t scheme = address.find("://");
  const std::size_t path = address.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
  if (path == std::string_view::npos) return {};
  const std::string_view rest = address.substr(path, address.find_first_of("?#", path) - path);
  return rest == "/" ? std::string_view() : rest;
}

// The criteria page is known by the path of its configured address.
bool is_report_tab(std::string_view title, std::string_view url, std::string_view criteria_path) {
  return title == REPORT_TITLE || (!criteria_path.empty() && url.find(criteria_path) != std::string_view::npos) ||
         url.find(EMPLOYEE_PUNCH_RESULT_HINT) != std::string_view::npos;
}

}  // namespace

void RosnetAutomation::login(const std::string& username, const std::string& password, BrowserMode mode) {
  step(listed(TaskStep::OpeningBrowser, SIGN_IN_STEPS));
  ensure_browser(mode);
  within_page_load_limit(addresses_.rosnet_url, limits_.page_load, [&] {
    const auto current = open_state();
    const auto& driver = current->driver;

    step(listed(TaskStep::OpeningPortal, SIGN_IN_STEPS));
    log("Opening ROSNET portal...");
    navigate_to_portal_page(*driver, addresses_.rosnet_url);
    wait_for_body(*current->wait);
    const AddressAndTitle opened = address_and_title(*driver);
    log("Current URL: " + opened.url);
    log("Page title: " + opened.title);

    step(listed(TaskStep::EnteringUserName, SIGN_IN_STEPS));
    fill_box(driver, USERNAME_BOX, username);
    log("Entered username.");

    // The portal may ask for the user name alone first; a page without that
    // step shows none of these buttons, and each wait then runs out.
    std::optional<webdriver::Element> next_button;
    for (const char* expression : NEXT_STEP_BUTTONS) {
      try {
        next_button = webdriver::Waiter(driver, NEXT_STEP_WAIT)
                          .until(conditions::element_to_be_clickable(webdriver::by_xpath(expression)),
                                 std::string("the button ") + expression + " to be clickable");
        break;
      } catch (const webdriver::TimeoutError&) {
        // Not this page's Next step; try the next candidate.
      }
    }
    if (next_button) {
      next_button->click();
      log("Clicked Next button.");
    }

    step(listed(TaskStep::EnteringPassword, SIGN_IN_STEPS));
    fill_box(driver, PASSWORD_BOX, password);
    log("Entered password.");

    webdriver::Waiter(driver, FIELD_WAIT)
        .until(conditions::element_to_be_clickable(webdriver::by_xpath(SIGN_IN_BUTTON)),
               "the sign-in button to be clickable")
        .click();
    log("Clicked sign in.");
    step(listed(TaskStep::SigningIn, SIGN_IN_STEPS));
    log("Waiting for login to complete...");

    const SignInAnswer signed_in = wait_until_signed_in(*current);
    log("Logged in. Current URL: " + signed_in.url);
    log("Logged in page title: " + signed_in.title);
  });
}

void RosnetAutomation::open_employee_punch_report() {
  within_page_load_limit(addresses_.employee_punch_select_url, limits_.page_load, [this] {
    const auto driver = require_driver();
    step(listed(TaskStep::OpeningReportTab, OPEN_REPORT_STEPS, EXPORT_STEPS));
    log("Opening Employee Punch Report criteria page...");
    open_report_tab(driver->window_handles());
  });
}

void RosnetAutomation::open_report_tab(const std::vector<std::string>& handles_before) {
  const auto current = open_state();
  const auto& driver = current->driver;

  // The signed-in page opens the tab itself, so that the new tab shares its
  // browsing context's sign-in.
  driver->execute_script(OPEN_TAB_SCRIPT, nlohmann::json::array({addresses_.employee_punch_select_url}));
  const std::vector<std::string> after =
      webdriver::Waiter(driver, NEW_TAB_WAIT).until(more_windows_than(handles_before.size()), "a new tab");

  const auto is_new = [&handles_before](const std::string& handle) {
    return std::find(handles_before.begin(), handles_before.end(), handle) == handles_before.end();
  };
  const auto newest = std::find_if(after.rbegin(), after.rend(), is_new);
  const std::string target = newest != after.rend() ? *newest : after.back();

  driver->switch_to_window(target);
  wait_for_body(*current->wait);
  const AddressAndTitle opened = address_and_title(*driver);
  log("Punch criteria tab title: " + opened.title);
  log("Punch criteria URL: " + opened.url);
}

void RosnetAutomation::focus_existing_report_tab_or_open() {
  within_page_load_limit(addresses_.employee_punch_select_url, limits_.page_load, [this] {
    const auto driver = require_driver();
    step(listed(TaskStep::OpeningReportTab, OPEN_REPORT_STEPS, EXPORT_STEPS));
    const std::vector<std::string> handles = driver->window_handles();
    for (const std::string& handle : handles) {
      driver->switch_to_window(handle);
      const AddressAndTitle page = address_and_title(*driver);
      const std::string title(trim_whitespace(page.title));
      const std::string url(trim_whitespace(page.url));
      std::string line = "Checking tab: title=";
      line.append(title).append(" | url=").append(url);
      log(line);
      if (is_report_tab(title, url, address_path(addresses_.employee_punch_select_url))) {
        log("Using existing Employee Punch page/tab.");
        return;
      }
    }
    // Every tab was just listed and visited, so the list is the set of tabs
    // that exist before the new one opens.
    log("Opening Employee Punch Report criteria page...");
    open_report_tab(handles);
  });
}

}  // namespace punchtally
