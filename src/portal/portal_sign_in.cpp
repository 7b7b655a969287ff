#include "portal/rosnet_automation.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "portal/portal_error.h"
#include "punchtally/build_constants.h"
#include "text/whitespace.h"
#include "webdriver/errors.h"
#include "webdriver/expected_conditions.h"

namespace punchtally {

namespace {

using namespace std::chrono_literals;
namespace conditions = webdriver::conditions;

constexpr auto FIELD_WAIT = 20s;
constexpr auto NEXT_STEP_WAIT = 3s;
constexpr auto SIGNED_IN_WAIT = 40s;
constexpr auto NEW_TAB_WAIT = 10s;

constexpr const char* USERNAME_BOX = "floatingInput";
constexpr const char* PASSWORD_BOX = "floatingPassword";
constexpr std::array NEXT_STEP_BUTTONS{
    "//button[contains(.,'Next')]",
    "//button[contains(.,'Continue')]",
    "//button[contains(.,'Sign in')]",
};
constexpr const char* SIGN_IN_BUTTON = "//button[contains(.,'Sign In') or contains(.,'Login') or contains(.,'Log In')]";
constexpr const char* LOGIN_TITLE_MARKER = "Login";
constexpr const char* OPEN_TAB_SCRIPT = "window.open(arguments[0], '_blank');";
constexpr const char* REPORT_TITLE = "Employee Punch Report";
constexpr const char* REPORT_PATH = "/Report/Select/115";

void wait_for_body(const webdriver::Waiter& waiter) {
  waiter.until(conditions::presence_of_element_located(webdriver::by_tag_name("body")), "the page body");
}

// Clicks the box, clears it and types the text.
void fill_box(const std::shared_ptr<webdriver::Session>& driver, const char* id, const std::string& text) {
  const webdriver::Element box = webdriver::Waiter(driver, FIELD_WAIT)
                                     .until(conditions::visibility_of_element_located(webdriver::by_id(id)),
                                            std::string("the element with id \"") + id + "\" to be displayed");
  box.click();
  box.clear();
  box.send_keys(text);
}

bool is_report_tab(std::string_view title, std::string_view url) {
  return title == REPORT_TITLE || url.find(REPORT_PATH) != std::string_view::npos ||
         url.find(EMPLOYEE_PUNCH_RESULT_HINT) != std::string_view::npos;
}

}  // namespace

void RosnetAutomation::login(const std::string& username, const std::string& password, BrowserMode mode) {
  ensure_browser(mode);
  const auto current = state();
  if (!current->driver) {
    throw BrowserNotOpenError();
  }
  const auto& driver = current->driver;

  log("Opening ROSNET portal...");
  driver->navigate(addresses_.rosnet_url);
  wait_for_body(*current->wait);
  log("Current URL: " + driver->current_url());
  log("Page title: " + driver->title());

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

  fill_box(driver, PASSWORD_BOX, password);
  log("Entered password.");

  webdriver::Waiter(driver, FIELD_WAIT)
      .until(conditions::element_to_be_clickable(webdriver::by_xpath(SIGN_IN_BUTTON)),
             "the sign-in button to be clickable")
      .click();
  log("Clicked sign in.");
  log("Waiting for login to complete...");

  webdriver::Waiter(driver, SIGNED_IN_WAIT)
      .until(conditions::title_does_not_contain(LOGIN_TITLE_MARKER), "the page title to lose \"Login\"");
  log("Logged in. Current URL: " + driver->current_url());
  log("Logged in page title: " + driver->title());
}

void RosnetAutomation::open_employee_punch_report() {
  const auto current = state();
  if (!current->driver) {
    throw BrowserNotOpenError();
  }
  const auto& driver = current->driver;
  log("Opening Employee Punch Report criteria page...");

  const std::vector<std::string> before = driver->window_handles();
  // The signed-in page opens the tab itself, so that the new tab shares its
  // browsing context's sign-in.
  driver->execute_script(OPEN_TAB_SCRIPT, nlohmann::json::array({addresses_.employee_punch_select_url}));
  webdriver::Waiter(driver, NEW_TAB_WAIT).until(conditions::number_of_windows_greater_than(before.size()), "a new tab");

  const std::vector<std::string> after = driver->window_handles();
  if (after.empty()) {
    throw webdriver::NoSuchWindowError("The browser has no tab left");
  }
  const auto is_new = [&before](const std::string& handle) {
    return std::find(before.begin(), before.end(), handle) == before.end();
  };
  const auto newest = std::find_if(after.rbegin(), after.rend(), is_new);
  const std::string target = newest != after.rend() ? *newest : after.back();

  driver->switch_to_window(target);
  wait_for_body(*current->wait);
  log("Punch criteria tab title: " + driver->title());
  log("Punch criteria URL: " + driver->current_url());
}

void RosnetAutomation::focus_existing_report_tab_or_open() {
  const auto driver = require_driver();
  for (const std::string& handle : driver->window_handles()) {
    driver->switch_to_window(handle);
    const std::string title(trim_whitespace(driver->title()));
    const std::string url(trim_whitespace(driver->current_url()));
    log("Checking tab: title=" + title + " | url=" + url);
    if (is_report_tab(title, url)) {
      log("Using existing Employee Punch page/tab.");
      return;
    }
  }
  open_employee_punch_report();
}

}  // namespace punchtally
