// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tab of the report criteria page: found among the open tabs, or opened.
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "narration/task_plans.h"
#include "portal/criteria_page.h"
#include "portal/page_basics.h"
#include "portal/page_load_limit.h"
#include "punchtally/build_constants.h"
#include "report/report_phrases.h"
#include "text/whitespace.h"

namespace punchtally {

namespace {

using namespace std::chrono_literals;

constexpr auto NEW_TAB_WAIT = 10s;
constexpr const char* OPEN_TAB_SCRIPT = "window.open(arguments[0], '_blank');";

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

void CriteriaPage::open_employee_punch_report() {
  within_page_load_limit(criteria_url_, page_load_limit_, [this] {
    const auto driver = browser_.open_state()->driver;
    narration_.step(listed(TaskStep::OpeningReportTab, OPEN_REPORT_STEPS, EXPORT_STEPS));
    narration_.log("Opening Employee Punch Report criteria page...");
    open_report_tab(driver->window_handles());
  });
}

void CriteriaPage::open_report_tab(const std::vector<std::string>& handles_before) {
  const auto current = browser_.open_state();
  const auto& driver = current->driver;

  // The signed-in page opens the tab itself, so that the new tab shares its
  // browsing context's sign-in.
  driver->execute_script(OPEN_TAB_SCRIPT, nlohmann::json::array({criteria_url_}));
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

}  // namespace punchtally
