// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "portal/rosnet_automation.h"

namespace punchtally::test_support {

// The narrow door through which tests and benchmarks reach what the
// automation keeps to itself: its browser session, its process and the
// date-field helpers.
class RosnetAutomationAccess {
 public:
  using DateInputs = RosnetAutomation::DateInputs;

  // The returned pointer shares ownership, so the session object stays alive for as long as the
  // test holds it, even if the automation lets go of its own.
  static std::shared_ptr<webdriver::Session> session(const RosnetAutomation& automation) {
    return automation.state()->driver;
  }
  // The waiter is handed out as const, so a test can use it but not change it through this
  // pointer.
  static std::shared_ptr<const webdriver::Waiter> waiter(const RosnetAutomation& automation) {
    return automation.state()->wait;
  }
  static std::vector<InputDescriptor> collect_input_metadata(RosnetAutomation& automation) {
    return automation._collect_input_metadata();
  }
  // The alias above gives tests a name for this result's type.
  static DateInputs find_best_date_inputs(RosnetAutomation& automation) { return automation._find_best_date_inputs(); }
  // A WebDriver element reference holds only in the session that found it, so the element must
  // come from this automation's browser.
  static void set_input_value(RosnetAutomation& automation, const webdriver::Element& element,
                              const std::string& value) {
    automation.set_input_value(element, value);
  }
  // The result may be empty, so check it before using it as a process id.
  static std::optional<process::ProcessId> driver_service_pid(const RosnetAutomation& automation) {
    return automation.driver_service_pid();
  }
  static bool session_is_alive(const RosnetAutomation& automation) { return automation.session_is_alive(); }
  static void ensure_browser(RosnetAutomation& automation, BrowserMode mode) { automation.ensure_browser(mode); }
  static void force_kill_browser_process_tree(RosnetAutomation& automation) {
    automation.force_kill_browser_process_tree();
  }
  static void open_employee_punch_report(RosnetAutomation& automation) { automation.open_employee_punch_report(); }
};

}  // namespace punchtally::test_support
