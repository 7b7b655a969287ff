// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "portal/browser_session.h"
#include "portal/input_descriptor.h"
#include "portal/portal_narration.h"
#include "webdriver/element.h"

namespace punchtally {

// The report criteria page: the tab that shows it, and its two date fields.
class CriteriaPage {
 public:
  // The two date fields chosen on the page (both present or both absent) and
  // every input descriptor of the scan.
  struct DateInputs {
    std::optional<webdriver::Element> start;
    std::optional<webdriver::Element> end;
    std::vector<InputDescriptor> inputs;
  };

  // page_load_limit is the limit after which the portal counts as not
  // answering.
  CriteriaPage(const BrowserSession& browser, PortalNarration narration, std::string criteria_url,
               std::chrono::seconds page_load_limit);

  // The criteria address, whose origin names the portal in messages.
  const std::string& criteria_url() const { return criteria_url_; }

  // Makes the tab that shows the report current, opening the criteria page
  // in a new tab when no tab shows it.
  void focus_existing_report_tab_or_open();

  // The value of each input of the current tab, in page order.
  std::vector<std::string> current_input_values();
  // The date fields; when the tab shows an earlier result instead, the
  // criteria page is opened in it again first.
  DateInputs find_date_inputs_or_reopen_criteria(const BrowserSession::State& current);
  // Sets the value so that the page's own scripts see it as typed.
  void set_input_value(const webdriver::Element& element, const std::string& value);

 private:
  // Every input and text area of the current tab, described in one script.
  std::vector<InputDescriptor> _collect_input_metadata();
  // The best-scored pair of date fields of the current tab, as it is.
  DateInputs _find_best_date_inputs();
  void open_report_tab(const std::vector<std::string>& handles_before);

  const BrowserSession& browser_;
  PortalNarration narration_;
  std::string criteria_url_;
  std::chrono::seconds page_load_limit_;
};

}  // namespace punchtally
