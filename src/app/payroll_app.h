#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/dialogs.h"
#include "app/value_holder.h"
#include "portal/rosnet_automation.h"

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace punchtally {

// The user's home directory joined with "employee_punch_report.docx", worked
// out on the first call.
const std::string& default_output();

// Task threads started by any window that have not finished yet. The program
// start reads it to decide whether it may run its destructors at exit.
int unfinished_task_threads();

// A background task's work and the name its error trace shows.
struct WorkBody {
  const char* name;
  std::function<void()> run;
};

// The window's object: fills the top-level window, owns the browser
// automation and runs one background task at a time. Its widgets and members
// belong to the UI thread, except that a task reads the value holders and uses
// rosnet.
class PayrollApp {
 public:
  // dialogs defaults to modal message boxes over root.
  PayrollApp(QWidget* root, PortalAddresses addresses, DialogSink dialogs = {});
  PayrollApp(const PayrollApp&) = delete;
  PayrollApp& operator=(const PayrollApp&) = delete;

  QWidget* root;
  // Shared so that a task keeps the automation it works in alive on its own.
  std::shared_ptr<RosnetAutomation> rosnet;
  bool worker_running = false;
  ValueHolder<std::string> username_var;
  ValueHolder<std::string> password_var;
  ValueHolder<std::string> start_date_var;
  ValueHolder<std::string> end_date_var;
  ValueHolder<std::string> output_var;
  ValueHolder<bool> headless_var;
  QPushButton* login_button = nullptr;
  QPushButton* open_report_button = nullptr;
  QPushButton* run_export_button = nullptr;
  QPushButton* close_button = nullptr;
  QPlainTextEdit* log_box = nullptr;

  void build_ui();
  void pick_output();
  void log(const std::string& message);
  void threadsafe_log(const std::string& message) const;

  void set_busy(bool busy);
  void run_background(WorkBody target);
  void runner(const WorkBody& target) const;

  void validate_credentials() const;
  void validate_dates_and_output() const;

  void start_login();
  void start_open_report();
  void start_run_export();
  void start_close_browser();

  void login_worker() const;
  void open_report_worker() const;
  void export_worker() const;
  void close_browser_worker() const;

  void on_close_window();

 private:
  // The UI thread's view of whether the window still takes posted calls. A
  // task holds it only weakly, so its posts vanish with the window.
  struct UiGate {
    PayrollApp* app;
    bool open = true;
  };

  // Runs call on the UI thread once the event loop is free, in posting order,
  // unless the window has been destroyed by then. Any thread.
  static void post(const std::weak_ptr<UiGate>& gate, std::function<void(PayrollApp&)> call);
  void post_dialog(DialogKind kind, std::string title, std::string text) const;

  std::shared_ptr<UiGate> gate_;
  DialogSink dialogs_;
};

}  // namespace punchtally
