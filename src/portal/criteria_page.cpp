// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/criteria_page.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "hours/report_date.h"
#include "narration/task_plans.h"
#include "portal/covered_click.h"
#include "portal/date_field_scoring.h"
#include "portal/page_basics.h"
#include "portal/page_load_limit.h"
#include "portal/page_scripts.h"
#include "portal/portal_error.h"
#include "portal/portal_navigation.h"
#include "portal/sign_in_page.h"
#include "punchtally/build_constants.h"
#include "report/report_phrases.h"
#include "text/whitespace.h"
#include "webdriver/element_reference.h"
#include "webdriver/keys.h"

namespace punchtally {

namespace {

using namespace std::chrono_literals;

constexpr auto NEW_TAB_WAIT = 10s;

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

CriteriaPage::CriteriaPage(const BrowserSession& browser, PortalNarration narration, std::string criteria_url,
                           std::chrono::seconds page_load_limit)
    : browser_(browser),
      narration_(std::move(narration)),
      criteria_url_(std::move(criteria_url)),
      page_load_limit_(page_load_limit) {}

void CriteriaPage::open_report_tab(const std::vector<std::string>& handles_before) {
  const auto current = browser_.open_state();
  const auto& driver = current->driver;

  // The signed-in page opens the tab itself, so that the new tab shares its
  // browsing context's sign-in.
  driver->execute_script(page_scripts::OPEN_TAB, nlohmann::json::array({criteria_url_}));
  const std::vector<std::string> after =
      webdriver::Waiter(driver, NEW_TAB_WAIT).until(more_windows_than(handles_before.size()), "a new tab");

  const auto is_new = [&handles_before](const std::string& handle) {
    return std::find(handles_before.begin(), handles_before.end(), handle) == handles_before.end();
  };
  const auto newest = std::find_if(after.rbegin(), after.rend(), is_new);
  const std::string target = newest != after.rend() ? *newest : after.back();

  driver->switch_to_window(target);
  const AddressAndTitle opened = wait_for_body_then_address_and_title(*current->wait);
  narration_.log("Punch criteria tab title: " + opened.title);
  narration_.log("Punch criteria URL: " + opened.url);
}

void CriteriaPage::focus_existing_report_tab_or_open() {
  within_page_load_limit(criteria_url_, page_load_limit_, [this] {
    const auto driver = browser_.open_state()->driver;
    narration_.step(listed(TaskStep::OpeningReportTab, OPEN_REPORT_STEPS, EXPORT_STEPS));
    const std::vector<std::string> handles = driver->window_handles();
    for (const std::string& handle : handles) {
      driver->switch_to_window(handle);
      const AddressAndTitle page = address_and_title(*driver);
      const std::string title(trim_whitespace(page.title));
      const std::string url(trim_whitespace(page.url));
      std::string line = "Checking tab: title=";
      line.append(title).append(" | url=").append(url);
      narration_.log(line);
      if (is_report_tab(title, url, address_path(criteria_url_))) {
        narration_.log("Using existing Employee Punch page/tab.");
        return;
      }
    }
    // Every tab was just listed and visited, so the list is the set of tabs
    // that exist before the new one opens.
    narration_.log("Opening Employee Punch Report criteria page...");
    open_report_tab(handles);
  });
}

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
  const auto driver = browser_.open_state()->driver;
  // The descriptions and the elements come from one script, so that the
  // elements chosen are those described.
  const nlohmann::json described = driver->execute_script(page_scripts::DESCRIBE_INPUTS);
  found.inputs = input_descriptors_from_json(described);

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

  const std::size_t start = candidates.at(choice->start).position;
  const std::size_t end = candidates.at(choice->end).position;
  found.start = webdriver::element_from(driver, described.at(start).value("element", nlohmann::json()));
  found.end = webdriver::element_from(driver, described.at(end).value("element", nlohmann::json()));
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
    throw SignedOutError(narration_.captions());
  }
  return _find_best_date_inputs();
}

void CriteriaPage::set_input_value(const webdriver::Element& element, const std::string& value) {
  const auto driver = browser_.open_state()->driver;
  const nlohmann::json element_argument = nlohmann::json::array({element.to_json()});
  driver->execute_script(page_scripts::SCROLL_INTO_VIEW, element_argument);
  click_or_focus_beneath_layer(*driver, element, narration_);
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
  // the same key events as from three commands.
  element.send_keys(webdriver::keys::replacing_text(value));
  driver->execute_script(page_scripts::SET_VALUE_AND_NOTIFY, nlohmann::json::array({element.to_json(), value}));
}

}  // namespace punchtally
