// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "hours/punch_row.h"
#include "narration/log_sink.h"
#include "narration/task_step.h"
#include "portal/input_descriptor.h"
#include "portal/verification_step.h"
#include "process/process_tree.h"
#include "report/report_findings.h"
#include "report/report_pages.h"
#include "report/report_reading.h"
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
  // How long a navigation waits. Portal pages keep loading banners and
  // scripts long after they can be used, and every wait of the automation
  // waits for the elements it needs, so the parsed page is enough.
  webdriver::PageLoadStrategy page_load = webdriver::PageLoadStrategy::Eager;
};
PortalAddresses default_portal_addresses();

// How long the portal may take. The program uses these values; tests may
// shorten them so that a portal that stops answering is seen soon.
struct PortalLimits {
  // A report page loads in a few seconds even on a slow line: a page that
  // takes longer than this is a portal that stopped answering.
  std::chrono::seconds page_load = std::chrono::seconds(30);
  // How long a person has to type a verification code that the portal asks
  // for after the password.
  std::chrono::seconds code_entry = CODE_ENTRY_WAIT;
};

// The browser's command-line arguments for a launch, in order. "--no-sandbox"
// is passed only when the program runs as root, where Chromium needs it.
std::vector<std::string> browser_launch_arguments(BrowserMode mode);

namespace test_support {
class RosnetAutomationAccess;
}

// Drives the portal in a real browser. One thread uses it at a time, except
// that close_browser may run while a task is inside a browser command: the
// session members are published as one immutable snapshot, so every operation
// sees either the old session (whose commands then fail) or none.
class RosnetAutomation {
 public:
  // steps, when given, hears each step of sign-in and export as it begins. A
  // stop requested through stop ends every wait of the browser sessions that
  // this object launches, so that a task using it ends soon.
  explicit RosnetAutomation(LogSink logger, PortalAddresses addresses = default_portal_addresses(),
                            PortalLimits limits = {}, StepSink steps = {}, std::stop_token stop = {});
  RosnetAutomation(const RosnetAutomation&) = delete;
  RosnetAutomation& operator=(const RosnetAutomation&) = delete;

  // Tells the step sink that a step of the window's work has begun.
  void step(TaskStep begun) const;

  // Browser session.
  bool has_browser() const;
  void close_browser();

  // Sign-in and the report tab.
  void login(const std::string& username, const std::string& password, BrowserMode mode = BrowserMode::Windowed);
  // Ends the sign-in's wait for a verification code, if one runs, with
  // CodeWaitEndedError: "Close Browser" during that wait. Any thread.
  void end_code_wait();
  void focus_existing_report_tab_or_open();

  // Result page: the current tab's report lines, every page of a paged
  // report, for the export road to parse.
  ReportReading scrape_visible_table();
  // The value of each input of the current tab, in page order: where the
  // report day comes from when the report prints no date.
  std::vector<std::string> current_input_values();

  // Submission.
  void fill_report_dates_and_run(const std::string& start_date, const std::string& end_date);

 private:
  // Tests reach the session and the helpers below through this class alone.
  friend class test_support::RosnetAutomationAccess;

  void log(const std::string& message) const;

  // Browser session.
  std::optional<process::ProcessId> driver_service_pid() const;
  bool session_is_alive() const;
  void ensure_browser(BrowserMode mode = BrowserMode::Windowed);
  void force_kill_browser_process_tree();
  void open_employee_punch_report();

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
  };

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
    BrowserMode mode = BrowserMode::Windowed;
  };

  // What one page script read from the current tab: its address, its title
  // and the report lines of its text and its frames' (none when it has no
  // body), each with its line number in that text.
  struct TabReading {
    std::string url;
    std::string title;
    std::vector<std::string> lines;
    std::vector<std::size_t> line_numbers;
    std::size_t last_line_number = 0;
    bool has_body = false;
    // False while the tab shows what it showed when the submission marked
    // it: an earlier result is no answer to this submission.
    bool fresh = true;
    // The addresses of shown frames that the page may not read.
    std::vector<std::string> unreadable_frames;
    // The changes to the tab's text seen since it was first read, and how
    // long it has been quiet.
    std::uint64_t changes = 0;
    std::chrono::milliseconds quiet{0};
  };

  // The highest-scoring tab of one watch so far.
  struct BestTab {
    ScoreRecord record;
    std::string handle;
  };

  // The session members, read as one consistent snapshot.
  std::shared_ptr<const BrowserState> state() const;
  // The snapshot of an open browser, or the "Browser is not open" error.
  std::shared_ptr<const BrowserState> open_state() const;
  std::shared_ptr<webdriver::Session> require_driver() const;
  void publish(BrowserState next);

  // Launches the browser under WebDriver control.
  static std::shared_ptr<webdriver::Session> build_driver(BrowserMode mode, const std::string& browser_binary,
                                                          std::chrono::seconds page_load_limit,
                                                          webdriver::PageLoadStrategy page_load, std::stop_token stop);

  // Sign-in, once the password is sent: waits until the portal has signed
  // in, through a verification step if it asks for one, and gives the page
  // then shown.
  SignInAnswer wait_until_signed_in(const BrowserState& current);
  void wait_for_verification_code(const BrowserState& current, const std::stop_token& stop);

  // Report tab.
  void open_report_tab(const std::vector<std::string>& handles_before);

  // Report date fields.
  std::vector<InputDescriptor> _collect_input_metadata();
  DateInputs _find_best_date_inputs();
  DateInputs find_date_inputs_or_reopen_criteria(const BrowserState& current);
  // Sets the value so that the page's own scripts see it as typed.
  void set_input_value(const webdriver::Element& element, const std::string& value);

  // Submission.
  bool _click_run_button(const std::optional<webdriver::Element>& start_input,
                         const std::optional<webdriver::Element>& end_input);
  bool _submit_with_enter(const webdriver::Element& end_input);
  bool _blur_and_click_run(const std::optional<webdriver::Element>& start_input,
                           const std::optional<webdriver::Element>& end_input);
  // The three phases of _click_run_button, each true once it has acted.
  bool submit_enclosing_form(webdriver::Session& driver, const std::optional<webdriver::Element>& start_input,
                             const std::optional<webdriver::Element>& end_input);
  bool click_nearby_button(webdriver::Session& driver, const std::optional<webdriver::Element>& start_input,
                           const std::optional<webdriver::Element>& end_input);
  bool click_page_wide_button(const std::shared_ptr<webdriver::Session>& driver);

  // Before a submission: closes the result tab of the previous export unless
  // it is the tab that submits, and marks every tab, so that the watch takes
  // only a result that came or changed after this submission.
  void prepare_tabs_for_submission(webdriver::Session& driver);

  // How long the text of a result page must stand still before it is read:
  // the portals that draw late draw in one go or in quick chunks.
  static constexpr std::chrono::milliseconds SETTLE_TIME{300};
  // How long the report's lines must stop growing while the text ends in an
  // employee's block without its total: a viewer that draws its chunks
  // farther apart is still drawing. Counted on the lines, not on every
  // change, so that a clock or a banner that ticks does not hold it up.
  static constexpr std::chrono::milliseconds UNFINISHED_SETTLE_TIME{2000};
  // Otherwise the lines must stop growing for twice the longest pause seen
  // between two of their growths, up to this.
  static constexpr std::chrono::milliseconds LONGEST_GROWTH_SETTLE_TIME{3000};

  // Result page. The watch's helpers act on the session it began with, so
  // that a browser closed meanwhile shows as failing commands. `mark` is the
  // submission's mark, by which a reading tells an earlier page.
  WatchResult wait_for_report_refresh();
  static TabReading read_tab(webdriver::Session& driver, const std::string& mark);
  bool session_lost() const;
  static bool looks_like_result_page(webdriver::Session& driver, const std::string& mark);
  // Scores the tab, which becomes the current tab, and tells whether the
  // result-page test accepts the tab that is current afterwards. `kept`
  // receives what was read of the tab, or nothing when that failed.
  static ScoreRecord score_handle(webdriver::Session& driver, const std::string& handle, const std::string& mark,
                                  bool& accepted, std::optional<TabReading>& kept);
  // The reading once the tab's text has not changed for the settle time,
  // read again if it changed since; the tab's text as it stands at the
  // deadline.
  TabReading settled_reading(webdriver::Session& driver, TabReading reading,
                             std::chrono::steady_clock::time_point deadline) const;
  // Keeps the reading of the tab the watch accepted when its body already
  // shows the report, for the reading of the rows that follows.
  void keep_result_reading(std::optional<TabReading> reading);
  std::optional<WatchResult> watch_tabs_until_deadline(webdriver::Session& driver, std::optional<BestTab>& best,
                                                       bool& result_without_report);
  WatchResult inspect_after_deadline(const BrowserState& current, const std::optional<BestTab>& best,
                                     bool result_without_report);

  // Result pages. Reads the pages after the first of a report that the
  // portal splits into pages, into `text`; the pages that could not be
  // reached go into `findings`.
  void read_following_pages(webdriver::Session& driver, TabReading first, PagedReportLines& text,
                            ReportFindings& findings);
  // Turns the current tab to page `page` of `count` and reads it; nothing
  // when the page could not be reached.
  std::optional<TabReading> turn_to_page(webdriver::Session& driver, std::size_t page, std::size_t count);

  LogSink logger;
  StepSink steps_;
  PortalAddresses addresses_;
  PortalLimits limits_;
  // The result page as the last watch read it. A large page's text is
  // costly to render and to carry, so the rows are read from this reading
  // while the current tab still shows the same address.
  std::optional<TabReading> result_reading_;
  // The mark of the latest submission, new for every one.
  std::string submission_mark_;
  // The tab that made the last submission.
  std::string submitting_tab_;
  std::uint64_t marks_made_ = 0;
  // The tab in which the latest export's result was found.
  std::optional<std::string> result_tab_;
  std::stop_token stop_;
  // The stop of the running sign-in's wait for a code; end_code_wait
  // requests it.
  std::mutex code_wait_mutex_;
  std::stop_source code_wait_{std::nostopstate};
  std::atomic<std::shared_ptr<const BrowserState>> state_;
};

}  // namespace punchtally
