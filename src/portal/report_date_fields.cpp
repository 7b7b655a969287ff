// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <nlohmann/json.hpp>

#include "hours/report_date.h"
#include "portal/date_field_scoring.h"
#include "portal/page_scripts.h"
#include "portal/rosnet_automation.h"
#include "webdriver/keys.h"
#include "webdriver/locator.h"

namespace punchtally {

std::vector<InputDescriptor> RosnetAutomation::_collect_input_metadata() {
  return input_descriptors_from_json(require_driver()->execute_script(page_scripts::DESCRIBE_INPUTS));
}

RosnetAutomation::DateInputs RosnetAutomation::_find_best_date_inputs() {
  log("Scanning page for report date fields...");
  DateInputs found;
  found.inputs = _collect_input_metadata();

  const std::vector<DateFieldCandidate> candidates = score_date_field_candidates(found.inputs);
  if (candidates.empty()) {
    return found;
  }
  for (const DateFieldCandidate& candidate : candidates) {
    log(input_candidate_log_line(found.inputs.at(candidate.position), candidate.scores));
  }
  const std::optional<DateFieldChoice> choice = choose_date_fields(candidates);
  if (!choice) {
    return found;
  }

  const long long start_idx = found.inputs.at(candidates.at(choice->start).position).idx;
  const long long end_idx = found.inputs.at(candidates.at(choice->end).position).idx;
  std::vector<webdriver::Element> elements = require_driver()->find_elements(webdriver::by_css("input, textarea"));
  const auto count = static_cast<long long>(elements.size());
  if (start_idx < 0 || end_idx < 0 || start_idx >= count || end_idx >= count) {
    return found;
  }
  found.start = elements.at(static_cast<std::size_t>(start_idx));
  found.end = elements.at(static_cast<std::size_t>(end_idx));
  return found;
}

void RosnetAutomation::set_input_value(const webdriver::Element& element, const std::string& value) {
  const auto driver = require_driver();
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
