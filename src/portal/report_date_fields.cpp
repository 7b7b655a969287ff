// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <nlohmann/json.hpp>

#include "hours/report_date.h"
#include "portal/criteria_page.h"
#include "portal/date_field_scoring.h"
#include "portal/page_basics.h"
#include "portal/page_scripts.h"
#include "portal/portal_error.h"
#include "portal/portal_navigation.h"
#include "portal/sign_in_page.h"
#include "punchtally/build_constants.h"
#include "webdriver/keys.h"
#include "webdriver/locator.h"

namespace punchtally {

std::vector<InputDescriptor> CriteriaPage::_collect_input_metadata() {
  return input_descriptors_from_json(browser_.open_state()->driver->execute_script(page_scripts::DESCRIBE_INPUTS));
}

std::vector<std::string> CriteriaPage::current_input_values() {
  std::vector<std::string> values;
  for (const InputDescriptor& input : _collect_input_metadata()) values.push_back(input.value);
  return values;
}

CriteriaPage::DateInputs CriteriaPage::_find_best_date_inputs() {
  narration_.log("Scanning page for report date fields...");
  DateInputs found;
  found.inputs = _collect_input_metadata();

  const std::vector<DateFieldCandidate> candidates = score_date_field_candidates(found.inputs);
  if (candidates.empty()) {
    return found;
  }
  for (const DateFieldCandidate& candidate : candidates) {
    narration_.log(input_candidate_log_line(found.inputs.at(candidate.position), candidate.scores));
  }
  const std::optional<DateFieldChoice> choice = choose_date_fields(candidates);
  if (!choice) {
    return found;
  }

  const long long start_idx = found.inputs.at(candidates.at(choice->start).position).idx;
  const long long end_idx = found.inputs.at(candidates.at(choice->end).position).idx;
  std::vector<webdriver::Element> elements =
      browser_.open_state()->driver->find_elements(webdriver::by_css("input, textarea"));
  const auto count = static_cast<long long>(elements.size());
  if (start_idx < 0 || end_idx < 0 || start_idx >= count || end_idx >= count) {
    return found;
  }
  found.start = elements.at(static_cast<std::size_t>(start_idx));
  found.end = elements.at(static_cast<std::size_t>(end_idx));
  return found;
}

CriteriaPage::DateInputs CriteriaPage::find_date_inputs_or_reopen_criteria(const BrowserSession::State& current) {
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
  narration_.log("The report tab shows an earlier result; opening the Employee Punch criteria page in it again...");
  navigate_to_portal_page(*current.driver, criteria_url_);
  wait_for_body(*current.wait, "the report criteria page body");
  if (shows_sign_in_page(*current.driver)) {
    throw SignedOutError();
  }
  return _find_best_date_inputs();
}

void CriteriaPage::set_input_value(const webdriver::Element& element, const std::string& value) {
  const auto driver = browser_.open_state()->driver;
  const nlohmann::json element_argument = nlohmann::json::array({element.to_json()});
  driver->execute_script(page_scripts::SCROLL_INTO_VIEW, element_argument);
  element.click();
  if (driver->execute_script(page_scripts::IS_DATE_INPUT, element_argument) == true) {
    // A date input's value is YYYY-MM-DD whatever it shows, and the order in
    // which it shows the month, day and year follows the browser's language,
    // so keys typed in the form the user wrote could land in the wrong parts.
    // The script step alone fills it, with the same events.
    const std::string iso = date_input_value(value).value_or(value);
    driver->execute_script(page_scripts::SET_VALUE_AND_NOTIFY, nlohmann::json::array({element.to_json(), iso}));
    return;
  }
  // One typing command carries Control+A, Delete and the value: the page sees
  // the same key events as from three commands. The null key releases
  // Control, so the typing that follows is never taken as shortcuts.
  element.send_keys(std::string(webdriver::keys::CONTROL) + "a" + std::string(webdriver::keys::NULL_KEY) +
                    std::string(webdriver::keys::DELETE) + value);
  driver->execute_script(page_scripts::SET_VALUE_AND_NOTIFY, nlohmann::json::array({element.to_json(), value}));
}

}  // namespace punchtally
