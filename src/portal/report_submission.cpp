// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "error/error.h"
#include "narration/task_plans.h"
#include "portal/page_load_limit.h"
#include "portal/page_scripts.h"
#include "portal/portal_error.h"
#include "portal/portal_navigation.h"
#include "portal/report_buttons.h"
#include "portal/rosnet_automation.h"
#include "portal/sign_in_page.h"
#include "punchtally/build_constants.h"
#include "webdriver/errors.h"
#include "webdriver/expected_conditions.h"
#include "webdriver/keys.h"
#include "webdriver/locator.h"

namespace punchtally {
namespace {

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

void wait_for_criteria_body(const webdriver::Waiter& waiter) {
  waiter.until(webdriver::conditions::presence_of_element_located(webdriver::by_tag_name("body")),
               "the report criteria page body");
}

// Whether a tab shows the sign-in page. The watch for the result page may
// leave another tab current than the one submitted, so every tab is asked;
// when none shows it, the tab that was current is current again, for the
// next submit path.
bool any_tab_shows_sign_in_page(webdriver::Session& driver) {
  std::optional<std::string> current;
  try {
    current = driver.window_handle();
  } catch (const webdriver::NoSuchWindowError&) {
    // The current tab is gone; there is none to come back to.
  }
  for (const std::string& handle : driver.window_handles()) {
    try {
      driver.switch_to_window(handle);
      if (shows_sign_in_page(driver)) {
        return true;
      }
    } catch (const webdriver::NoSuchWindowError&) {
      // A tab closed meanwhile shows nothing.
    }
  }
  if (current) {
    try {
      driver.switch_to_window(*current);
    } catch (const webdriver::NoSuchWindowError&) {
      // It closed meanwhile; the next path then fails on its fields.
    }
  }
  return false;
}

}  // namespace

RosnetAutomation::DateInputs RosnetAutomation::find_date_inputs_or_reopen_criteria(const BrowserState& current) {
  DateInputs fields = _find_best_date_inputs();
  if (fields.start && fields.end) {
    return fields;
  }
  // A portal that shows the result in the criteria tab leaves that tab on the
  // result page, which the next export finds as the report tab. Its fields
  // are gone, so the criteria page is brought back into the same tab.
  if (current.driver->current_url().find(EMPLOYEE_PUNCH_RESULT_HINT) == std::string::npos) {
    return fields;
  }
  log("The report tab shows an earlier result; opening the Employee Punch criteria page in it again...");
  navigate_to_portal_page(*current.driver, addresses_.employee_punch_select_url);
  wait_for_criteria_body(*current.wait);
  if (shows_sign_in_page(*current.driver)) {
    throw SignedOutError();
  }
  return _find_best_date_inputs();
}

void RosnetAutomation::fill_report_dates_and_run(const std::string& start_date, const std::string& end_date) {
  within_page_load_limit(addresses_.employee_punch_select_url, limits_.page_load, [&] {
    log("Trying to fill report dates...");
    const auto current = open_state();
    step(listed(TaskStep::FindingDateFields, EXPORT_STEPS));
    wait_for_criteria_body(*current->wait);
    if (shows_sign_in_page(*current->driver)) {
      throw SignedOutError();
    }

    const DateInputs fields = find_date_inputs_or_reopen_criteria(*current);
    if (!fields.start || !fields.end) {
      throw PortalError(missing_date_fields_message(fields.inputs));
    }
    step(listed(TaskStep::FillingDates, EXPORT_STEPS));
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
    prepare_tabs_for_submission(*current->driver);
    for (const SubmitPath& path : paths) {
      step(listed(TaskStep::Submitting, EXPORT_STEPS));
      log(std::string("Trying submit path: ") + path.label + "...");
      bool submitted = false;
      try {
        submitted = path.action();
      } catch (const webdriver::PageLoadTimeoutError&) {
        // A page that did not load in time is no failure of one path: the
        // portal stopped answering, and every later path would wait as long.
        // The catches of the paths below let it through for that reason.
        throw;
      } catch (const Error& error) {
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
      // A portal that ended the session answers the submission with its
      // sign-in page, and no later path can do better.
      if (any_tab_shows_sign_in_page(*current->driver)) {
        throw SignedOutError();
      }
      log("That submit path did not reach the report output, trying another method...");
    }
    throw PortalError("Filled the dates, but ROSNET did not navigate to the Employee Punch results page.");
  });
}

void RosnetAutomation::prepare_tabs_for_submission(webdriver::Session& driver) {
  submission_mark_ = "submission-" + std::to_string(++marks_made_);
  const std::string submitting = driver.window_handle();
  submitting_tab_ = submitting;
  // Each export's result tab would stay open beside the next, a browser
  // process each; the previous one goes, unless the result came in the tab
  // that submits.
  if (const std::optional<std::string> earlier = std::exchange(result_tab_, std::nullopt);
      earlier && *earlier != submitting) {
    try {
      driver.switch_to_window(*earlier);
      driver.close_window();
      log("Closed the tab of the previous export's result.");
    } catch (const webdriver::NoSuchWindowError&) {
      // The preparer closed it already.
    }
  }
  for (const std::string& handle : driver.window_handles()) {
    try {
      driver.switch_to_window(handle);
      driver.execute_script(page_scripts::MARK_TAB, nlohmann::json::array({submission_mark_}));
    } catch (const webdriver::PageLoadTimeoutError&) {
      throw;
    } catch (const webdriver::WebDriverError&) {
      // A tab that closed, or one whose page takes no script now, keeps no
      // mark; it then counts as changed, as it was before marks were made.
    }
  }
  driver.switch_to_window(submitting);
}

bool RosnetAutomation::_click_run_button(const std::optional<webdriver::Element>& start_input,
                                         const std::optional<webdriver::Element>& end_input) {
  const auto driver = require_driver();
  return submit_enclosing_form(*driver, start_input, end_input) ||
         click_nearby_button(*driver, start_input, end_input) || click_page_wide_button(driver);
}

bool RosnetAutomation::submit_enclosing_form(webdriver::Session& driver,
                                             const std::optional<webdriver::Element>& start_input,
                                             const std::optional<webdriver::Element>& end_input) {
  const NamedField fields[] = {{"start", start_input}, {"end", end_input}};
  for (const NamedField& field : fields) {
    if (!field.element) {
      continue;
    }
    try {
      const nlohmann::json submitted =
          driver.execute_script(page_scripts::SUBMIT_FORM_OF_FIELD, nlohmann::json::array({field.element->to_json()}));
      if (submitted != true) {
        continue;
      }
      log(std::string("Submitted enclosing form from ") + field.name + " date field.");
      return true;
    } catch (const webdriver::PageLoadTimeoutError&) {
      throw;
    } catch (const Error&) {
      // A field gone stale, or a form whose submission fails, leaves the
      // buttons to try.
    }
  }
  return false;
}

bool RosnetAutomation::click_nearby_button(webdriver::Session& driver,
                                           const std::optional<webdriver::Element>& start_input,
                                           const std::optional<webdriver::Element>& end_input) {
  const NamedField fields[] = {{"start", start_input}, {"end", end_input}};
  for (const NamedField& field : fields) {
    if (!field.element) {
      continue;
    }
    for (const std::string& candidate : nearby_button_candidates()) {
      try {
        const webdriver::Element button =
            field.element->find_element(webdriver::by_xpath(std::string(FIELD_CONTAINER) + candidate.substr(1)));
        if (!button.is_displayed() || !button.is_enabled()) {
          continue;
        }
        driver.execute_script(page_scripts::SCROLL_INTO_VIEW, nlohmann::json::array({button.to_json()}));
        button.click();
        log(std::string("Clicked nearby report button from ") + field.name + " field: " + candidate);
        return true;
      } catch (const webdriver::PageLoadTimeoutError&) {
        throw;
      } catch (const Error&) {
        // No match, a stale element or a refused click: the next candidate may do.
      }
    }
  }
  return false;
}

bool RosnetAutomation::click_page_wide_button(const std::shared_ptr<webdriver::Session>& driver) {
  const webdriver::Waiter button_wait(driver, PAGE_WIDE_BUTTON_WAIT);
  for (const std::string& candidate : page_wide_button_candidates()) {
    std::optional<webdriver::Element> button;
    try {
      button = button_wait.until(webdriver::conditions::element_to_be_clickable(webdriver::by_xpath(candidate)),
                                 "a report button");
    } catch (const webdriver::TimeoutError&) {
      continue;
    }
    driver->execute_script(page_scripts::SCROLL_INTO_VIEW, nlohmann::json::array({button->to_json()}));
    button->click();
    log("Clicked report button: " + candidate);
    return true;
  }
  return false;
}

bool RosnetAutomation::_submit_with_enter(const webdriver::Element& end_input) {
  try {
    end_input.send_keys(webdriver::keys::TAB);
    end_input.send_keys(webdriver::keys::ENTER);
  } catch (const webdriver::PageLoadTimeoutError&) {
    throw;
  } catch (const Error&) {
    return false;
  }
  log("Tried ENTER from end date field.");
  return true;
}

bool RosnetAutomation::_blur_and_click_run(const std::optional<webdriver::Element>& start_input,
                                           const std::optional<webdriver::Element>& end_input) {
  try {
    require_driver()->execute_script(page_scripts::BLUR_ACTIVE_ELEMENT);
  } catch (const webdriver::PageLoadTimeoutError&) {
    throw;
  } catch (const Error&) {
    // Nothing may hold the focus any more; the click below is what matters.
  }
  return _click_run_button(start_input, end_input);
}

}  // namespace punchtally
