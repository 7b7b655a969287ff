#include <array>
#include <chrono>
#include <exception>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "page_scripts.h"
#include "portal/portal_error.h"
#include "rosnet_automation.h"
#include "webdriver/errors.h"
#include "webdriver/expected_conditions.h"
#include "webdriver/keys.h"
#include "webdriver/locator.h"

namespace punchtally {
namespace {

// The folding turns only the capitals of the keyword letters into small ones;
// every other capital (O among them) keeps its case, so a "VIEW REPORT"
// button fails the "view report" test and is found by "view".
constexpr std::array<std::string_view, 6> NEARBY_BUTTON_CANDIDATES{
    ".//"
    "button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'"
    "),'run')]",
    ".//"
    "button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'"
    "),'view report')]",
    ".//"
    "button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'"
    "),'view')]",
    ".//input[@type='submit']",
    ".//input[contains(translate(@value,'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'),'run')]",
    ".//"
    "input[contains(translate(@value,'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'),'view')]",
};

constexpr std::array<std::string_view, 11> PAGE_WIDE_BUTTON_CANDIDATES{
    "//"
    "button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'"
    "),'run')]",
    "//"
    "button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'"
    "),'view report')]",
    "//"
    "button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'"
    "),'view')]",
    "//"
    "button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'"
    "),'search')]",
    "//"
    "button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'"
    "),'apply')]",
    "//"
    "button[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'"
    "),'generate')]",
    "//input[@type='submit']",
    "//input[contains(translate(@value,'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'),'run')]",
    "//input[contains(translate(@value,'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'),'view')]",
    "//"
    "input[contains(translate(@value,'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'),'search')]",
    "//"
    "a[contains(translate(normalize-space(.),'RUNVIEWSEARCHAPPLYGENERATESUBMIT','runviewsearchapplygeneratesubmit'),'"
    "run')]",
};

// The nearest container of a field in which its run button usually sits.
constexpr std::string_view FIELD_CONTAINER = "ancestor::*[self::form or self::div or self::td or self::tr][1]";

constexpr auto PAGE_WIDE_BUTTON_WAIT = std::chrono::seconds(2);
constexpr std::size_t INPUT_SAMPLE_SIZE = 20;

struct NamedField {
  const char* name;
  const std::optional<webdriver::Element>& element;
};

std::string missing_date_fields_message(const std::vector<InputDescriptor>& inputs) {
  std::string message =
      "Could not automatically find both date fields on the Employee Punch criteria page.\n\nVisible input sample:";
  for (std::size_t i = 0; i < inputs.size() && i < INPUT_SAMPLE_SIZE; ++i) {
    const InputDescriptor& input = inputs[i];
    message += "\nidx=" + std::to_string(input.idx) + " type=" + input.type + " name=" + input.name +
               " id=" + input.id + " placeholder=" + input.placeholder + " value=" + input.value +
               " label=" + input.label_text;
  }
  if (inputs.empty()) {
    message += '\n';
  }
  return message;
}

}  // namespace

void RosnetAutomation::fill_report_dates_and_run(const std::string& start_date, const std::string& end_date) {
  log("Trying to fill report dates...");
  const auto current = state();
  if (!current->driver) {
    throw BrowserNotOpenError();
  }
  current->wait->until(webdriver::conditions::presence_of_element_located(webdriver::by_tag_name("body")),
                       "the report criteria page body");

  const DateInputs fields = _find_best_date_inputs();
  if (!fields.start || !fields.end) {
    throw PortalError(missing_date_fields_message(fields.inputs));
  }
  set_input_value(*fields.start, start_date);
  log("Filled start date: " + start_date);
  set_input_value(*fields.end, end_date);
  log("Filled end date: " + end_date);

  struct SubmitPath {
    const char* label;
    std::function<bool()> action;
  };
  const SubmitPath paths[] = {
      {"click view button", [&] { return _click_run_button(fields.start, fields.end); }},
      {"press ENTER from end date field", [&] { return _submit_with_enter(*fields.end); }},
      {"blur then click view button", [&] { return _blur_and_click_run(fields.start, fields.end); }},
  };
  for (const SubmitPath& path : paths) {
    log(std::string("Trying submit path: ") + path.label + "...");
    bool submitted = false;
    try {
      submitted = path.action();
    } catch (const std::exception& error) {
      log(std::string("Submit path failed before wait: ") + path.label + ": " + error.what());
    }
    if (!submitted) {
      continue;
    }
    const WatchResult result = wait_for_report_refresh();
    if (result.reached) {
      return;
    }
    if (result.lost) {
      throw PortalError(
          "The browser session was lost right after submitting the report. ROSNET/Brave closed or crashed the "
          "automated tab before the report loaded.");
    }
    log("That submit path did not reach the report output, trying another method...");
  }
  throw PortalError("Filled the dates, but ROSNET did not navigate to the Employee Punch results page.");
}

bool RosnetAutomation::_click_run_button(const std::optional<webdriver::Element>& start_input,
                                         const std::optional<webdriver::Element>& end_input) {
  const auto driver = require_driver();
  const NamedField fields[] = {{"start", start_input}, {"end", end_input}};

  for (const NamedField& field : fields) {
    if (!field.element) {
      continue;
    }
    try {
      const nlohmann::json form =
          driver->execute_script(page_scripts::FORM_OF_FIELD, nlohmann::json::array({field.element->to_json()}));
      if (form.is_null()) {
        continue;
      }
      driver->execute_script(page_scripts::SUBMIT_FORM, nlohmann::json::array({form}));
      log(std::string("Submitted enclosing form from ") + field.name + " date field.");
      return true;
    } catch (const std::exception&) {
      // A field outside any form, or one gone stale, leaves the buttons to try.
    }
  }

  for (const NamedField& field : fields) {
    if (!field.element) {
      continue;
    }
    for (const std::string_view candidate : NEARBY_BUTTON_CANDIDATES) {
      try {
        const webdriver::Element button = field.element->find_element(
            webdriver::by_xpath(std::string(FIELD_CONTAINER) + std::string(candidate.substr(1))));
        if (!button.is_displayed() || !button.is_enabled()) {
          continue;
        }
        driver->execute_script(page_scripts::SCROLL_INTO_VIEW, nlohmann::json::array({button.to_json()}));
        button.click();
        log(std::string("Clicked nearby report button from ") + field.name + " field: " + std::string(candidate));
        return true;
      } catch (const std::exception&) {
        // No match, a stale element or a refused click: the next candidate may do.
      }
    }
  }

  const webdriver::Waiter button_wait(driver, PAGE_WIDE_BUTTON_WAIT);
  for (const std::string_view candidate : PAGE_WIDE_BUTTON_CANDIDATES) {
    std::optional<webdriver::Element> button;
    try {
      button =
          button_wait.until(webdriver::conditions::element_to_be_clickable(webdriver::by_xpath(std::string(candidate))),
                            "a report button");
    } catch (const webdriver::TimeoutError&) {
      continue;
    }
    driver->execute_script(page_scripts::SCROLL_INTO_VIEW, nlohmann::json::array({button->to_json()}));
    button->click();
    log("Clicked report button: " + std::string(candidate));
    return true;
  }
  return false;
}

bool RosnetAutomation::_submit_with_enter(const webdriver::Element& end_input) {
  try {
    end_input.send_keys(webdriver::keys::TAB);
    end_input.send_keys(webdriver::keys::ENTER);
  } catch (const std::exception&) {
    return false;
  }
  log("Tried ENTER from end date field.");
  return true;
}

bool RosnetAutomation::_blur_and_click_run(const std::optional<webdriver::Element>& start_input,
                                           const std::optional<webdriver::Element>& end_input) {
  try {
    require_driver()->execute_script(page_scripts::BLUR_ACTIVE_ELEMENT);
  } catch (const std::exception&) {
    // Nothing may hold the focus any more; the click below is what matters.
  }
  return _click_run_button(start_input, end_input);
}

}  // namespace punchtally
