#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hours/punch_row.h"
#include "input_descriptor.h"
#include "process/process_tree.h"
#include "report/log_sink.h"
#include "webdriver/element.h"
#include "webdriver/session.h"
#include "webdriver/waiter.h"

namespace punchtally {

enum class BrowserMode { Windowed, Headless };

// Where the automation finds the browser and the portal. The program uses the
// build-time constants; tests hand in the stand-in portal's addresses.
struct PortalAddresses {
  std::string browser_binary;
  std::string rosnet_url;
  std::string employee_punch_select_url;
};
PortalAddresses default_portal_addresses();

// The browser's command-line arguments for a launch, in order. "--no-sandbox"
// is passed only when the program runs as root, where Chromium needs it.
std::vector<std::string> browser_launch_arguments(BrowserMode mode);

// Launches the browser under WebDriver control.
std::shared_ptr<webdriver::Session> build_driver(
    BrowserMode mode = BrowserMode::Windowed,
    const std::string& browser_binary = default_portal_addresses().browser_binary);

// The two date fields chosen on the criteria page (both present or both
// absent) and every input descriptor of the scan.
struct DateInputs {
  std::optional<webdriver::Element> start;
  std::optional<webdriver::Element> end;
  std::vector<InputDescriptor> inputs;
};

// Outcome of the watch for the result page: (true, false) reached,
// (false, true) session lost, (false, false) not found in time.
struct WatchResult {
  bool reached = false;
  bool lost = false;
  friend bool operator==(const WatchResult&, const WatchResult&) = default;
};

// Drives the portal in a real browser. One thread uses it at a time, except
// that close_browser may run while a task is inside a browser command: the
// session members are published as one immutable snapshot, so every operation
// sees either the old session (whose commands then fail) or none.
class RosnetAutomation {
 public:
  explicit RosnetAutomation(LogSink logger, PortalAddresses addresses = default_portal_addresses());
  RosnetAutomation(const RosnetAutomation&) = delete;
  RosnetAutomation& operator=(const RosnetAutomation&) = delete;

  void log(const std::string& message) const;

  // The session members, read as one consistent snapshot.
  std::shared_ptr<webdriver::Session> driver() const;
  std::shared_ptr<const webdriver::Waiter> wait() const;
  std::optional<process::ProcessId> driver_service_pid() const;

  // Browser session.
  bool session_is_alive() const;
  bool has_browser() const;
  void ensure_browser(BrowserMode mode = BrowserMode::Windowed);
  void force_kill_browser_process_tree();
  void close_browser();

  // Sign-in and the report tab.
  void login(const std::string& username, const std::string& password, BrowserMode mode = BrowserMode::Windowed);
  void open_employee_punch_report();
  void focus_existing_report_tab_or_open();

  // Report date fields.
  std::vector<InputDescriptor> _collect_input_metadata();
  DateInputs _find_best_date_inputs();
  void set_input_value(const webdriver::Element& element, const std::string& value);

  // Result page.
  WatchResult wait_for_report_refresh();
  std::vector<PunchRow> scrape_visible_table();

  // Submission.
  void fill_report_dates_and_run(const std::string& start_date, const std::string& end_date);
  bool _click_run_button(const std::optional<webdriver::Element>& start_input,
                         const std::optional<webdriver::Element>& end_input);
  bool _submit_with_enter(const webdriver::Element& end_input);
  bool _blur_and_click_run(const std::optional<webdriver::Element>& start_input,
                           const std::optional<webdriver::Element>& end_input);

  const PortalAddresses& addresses() const { return addresses_; }

 private:
  struct ScoreRecord {
    int score = -1;
    std::string url;
    std::string title;
  };

  // Immutable: replaced as a whole by ensure_browser and close_browser only.
  struct BrowserState {
    std::shared_ptr<webdriver::Session> driver;
    std::shared_ptr<const webdriver::Waiter> wait;
    std::optional<process::ProcessId> driver_service_pid;
  };

  // The current session, or BrowserNotOpenError.
  std::shared_ptr<webdriver::Session> require_driver() const;
  std::shared_ptr<const BrowserState> state() const;
  void publish(BrowserState state);

  bool session_lost() const;
  std::vector<std::string> page_lines();
  bool looks_like_result_page();
  ScoreRecord score_handle(const std::string& handle);

  LogSink logger;
  PortalAddresses addresses_;
  std::atomic<std::shared_ptr<const BrowserState>> state_;
};

}  // namespace punchtally
