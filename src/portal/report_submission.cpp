// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/report_submission.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "narration/task_plans.h"
#include "portal/covered_click.h"
#include "portal/page_load_limit.h"
#include "portal/page_scripts.h"
#include "portal/portal_error.h"
#include "portal/report_buttons.h"
#include "portal/sign_in_page.h"
#include "webdriver/browser_failure.h"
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

ReportSubmission::ReportSubmission(const BrowserSession& browser, CriteriaPage& criteria, const ResultWatch& watch,
                                   PortalNarration narration, std::chrono::seconds page_load_limit)
    : browser_(browser),
      criteria_(criteria),
      watch_(watch),
      narration_(std::move(narration)),
      page_load_limit_(page_load_limit) {}

ResultPage ReportSubmission::fill_report_dates_and_run(const std::string& start_date, const std::string& end_date) {
  return within_page_load_limit(criteria_.criteria_url(), page_load_limit_, [&] {
    narration_.log("Trying to fill report dates...");
    asked_dates_ = start_date + " to " + end_date;
    const auto current = browser_.open_state();
    const CriteriaPage::DateInputs fields = fill_dates(*current, start_date, end_date);
    return submit_until_result(current->driver, fields);
  });
}

CriteriaPage::DateInputs ReportSubmission::fill_dates(const BrowserSession::State& current,
                                                      const std::string& start_date, const std::string& end_date) {
  narration_.step(listed(TaskStep::FindingDateFields, EXPORT_STEPS));
  if (shows_sign_in_page_once_it_has_a_body(*current.wait, "the report criteria page body")) {
    throw SignedOutError(narration_.captions());
  }
  CriteriaPage::DateInputs fields = criteria_.find_date_inputs_or_reopen_criteria(current);
  if (!fields.start || !fields.end) {
    throw PortalError(missing_date_fields_message(fields.inputs));
  }
  narration_.step(listed(TaskStep::FillingDates, EXPORT_STEPS));
  criteria_.set_input_value(*fields.start, start_date);
  narration_.log("Filled start date: " + start_date);
  criteria_.set_input_value(*fields.end, end_date);
  narration_.log("Filled end date: " + end_date);
  return fields;
}

ResultPage ReportSubmission::submit_until_result(const std::shared_ptr<webdriver::Session>& driver,
                                                 const CriteriaPage::DateInputs& fields) {
  struct SubmitPath {
    const char* label;
    std::function<bool()> action;
  };
  const SubmitPath paths[] = {
      {"click view button", [&] { return _click_run_button(driver, fields.start, fields.end); }},
      {"press ENTER from end date field", [&] { return _submit_with_enter(*fields.end); }},
      {"blur then click view button", [&] { return _blur_and_click_run(driver, fields.start, fields.end); }},
  };
  const SubmissionMark submission = prepare_tabs_for_submission(*driver);
  // From here on a prompt is the portal's answer to the run the person asked
  // for.
  const BrowserPrompts::AskedStep asked(browser_.prompts());
  for (const SubmitPath& path : paths) {
    narration_.step(listed(TaskStep::Submitting, EXPORT_STEPS));
    narration_.log(std::string("Trying submit path: ") + path.label + "...");
    bool submitted = false;
    // A page that did not load in time is no failure of one path: the portal
    // stopped answering, and every later path would wait as long.
    if (const auto failure = webdriver::browser_failure([&] { submitted = path.action(); })) {
      narration_.log(std::string("Submit path failed before wait: ") + path.label + ": " + failure->what());
    }
    if (!submitted) {
      continue;
    }
    ResultWatch::WatchResult result = watch_.wait_for_report_refresh(submission, asked);
    if (result.reached) {
      earlier_result_.remember(std::move(result.result_tab));
      return std::move(*result.page);
    }
    if (result.lost) {
      throw PortalError(
          "The browser session was lost right after submitting the report. ROSNET/Brave closed or crashed the "
          "automated tab before the report loaded.");
    }
    // A portal that ended the session answers the submission with its
    // sign-in page, and no later path can do better.
    if (any_tab_shows_sign_in_page(*driver)) {
      throw SignedOutError(narration_.captions());
    }
    narration_.log("That submit path did not reach the report output, trying another method...");
  }
  throw PortalError("Filled the dates, but ROSNET did not navigate to the Employee Punch results page.");
}

SubmissionMark ReportSubmission::prepare_tabs_for_submission(webdriver::Session& driver) {
  SubmissionMark submission{"submission-" + std::to_string(++marks_made_), driver.window_handle(), asked_dates_};
  const auto mark = [&] { driver.execute_script(page_scripts::MARK_TAB, nlohmann::json::array({submission.mark})); };
  // The submitting tab first: a prompt that filling the dates raised there
  // is answered before another tab is asked anything, for the browser holds
  // the commands to the tabs of a page that shows a prompt.
  webdriver::browser_failure(mark);
  earlier_result_.close_unless_submitting(driver, submission.submitting_tab, narration_);
  for (const std::string& handle : driver.window_handles()) {
    if (handle == submission.submitting_tab) continue;
    // A tab that closed, or one whose page takes no script now, keeps no
    // mark; it then counts as changed, as it was before marks were made.
    webdriver::browser_failure([&] {
      driver.switch_to_window(handle);
      mark();
    });
  }
  driver.switch_to_window(submission.submitting_tab);
  return submission;
}

bool ReportSubmission::_click_run_button(const std::shared_ptr<webdriver::Session>& driver,
                                         const std::optional<webdriver::Element>& start_input,
                                         const std::optional<webdriver::Element>& end_input) {
  return submit_enclosing_form(*driver, start_input, end_input) ||
         click_nearby_button(*driver, start_input, end_input) || click_page_wide_button(driver);
}

bool ReportSubmission::submit_enclosing_form(webdriver::Session& driver,
                                             const std::optional<webdriver::Element>& start_input,
                                             const std::optional<webdriver::Element>& end_input) {
  const NamedField fields[] = {{"start", start_input}, {"end", end_input}};
  for (const NamedField& field : fields) {
    if (!field.element) {
      continue;
    }
    bool submitted = false;
    // A field gone stale, or a form whose submission fails, leaves the
    // buttons to try.
    webdriver::browser_failure([&] {
      const nlohmann::json answer =
          driver.execute_script(page_scripts::SUBMIT_FORM_OF_FIELD, nlohmann::json::array({field.element->to_json()}));
      // A prompt that the submission opened cuts the script's answer off: the
      // form was submitted, and the prompt is the portal's answer to it.
      submitted = answer == true || (answer.is_null() && driver.answer_open_prompt());
    });
    if (submitted) {
      narration_.log(std::string("Submitted enclosing form from ") + field.name + " date field.");
      return true;
    }
  }
  return false;
}

bool ReportSubmission::click_nearby_button(webdriver::Session& driver,
                                           const std::optional<webdriver::Element>& start_input,
                                           const std::optional<webdriver::Element>& end_input) {
  const NamedField fields[] = {{"start", start_input}, {"end", end_input}};
  for (const NamedField& field : fields) {
    if (!field.element) {
      continue;
    }
    for (const std::string& candidate : nearby_button_candidates()) {
      bool clicked = false;
      // No match, a stale element or a refused click: the next candidate may
      // do.
      webdriver::browser_failure([&] {
        const webdriver::Element button =
            field.element->find_element(webdriver::by_xpath(std::string(FIELD_CONTAINER) + candidate.substr(1)));
        if (!button.is_displayed() || !button.is_enabled()) {
          return;
        }
        driver.execute_script(page_scripts::SCROLL_INTO_VIEW, nlohmann::json::array({button.to_json()}));
        click_beneath_layer(driver, button, narration_);
        clicked = true;
      });
      if (clicked) {
        narration_.log(std::string("Clicked nearby report button from ") + field.name + " field: " + candidate);
        return true;
      }
    }
  }
  return false;
}

bool ReportSubmission::click_page_wide_button(const std::shared_ptr<webdriver::Session>& driver) {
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
    click_beneath_layer(*driver, *button, narration_);
    narration_.log("Clicked report button: " + candidate);
    return true;
  }
  return false;
}

bool ReportSubmission::_submit_with_enter(const webdriver::Element& end_input) {
  if (webdriver::browser_failure([&] {
        end_input.send_keys(webdriver::keys::TAB);
        end_input.send_keys(webdriver::keys::ENTER);
      })) {
    return false;
  }
  narration_.log("Tried ENTER from end date field.");
  return true;
}

bool ReportSubmission::_blur_and_click_run(const std::shared_ptr<webdriver::Session>& driver,
                                           const std::optional<webdriver::Element>& start_input,
                                           const std::optional<webdriver::Element>& end_input) {
  // Nothing may hold the focus any more; the click below is what matters.
  webdriver::browser_failure([&] { driver->execute_script(page_scripts::BLUR_ACTIVE_ELEMENT); });
  return _click_run_button(driver, start_input, end_input);
}

}  // namespace punchtally
