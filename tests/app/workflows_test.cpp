#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <future>
#include <stdexcept>

#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

struct Inputs {
  std::string username = "demo.manager";
  std::string password = "secret";
  std::string start = "03-04-2024";
  std::string end = "03-10-2024";
  std::string output = "/tmp/punchtally-never-written.docx";
};

void fill(PayrollApp& app, const Inputs& inputs) {
  app.username_var.set(inputs.username);
  app.password_var.set(inputs.password);
  app.start_date_var.set(inputs.start);
  app.end_date_var.set(inputs.end);
  app.output_var.set(inputs.output);
}

struct CheckCase {
  const char* name;
  Inputs inputs;
  std::string text;  // the dialog's whole text, or a part of it when !exact
  bool exact;
};

// Every input the export checks, in field order: the first failing check
// shows "Input Error" with its message, and nothing else happens.
TEST(InputChecks, ExportStopsAtTheFirstBadInputInFieldOrder) {
  const CheckCase cases[] = {
      {"empty password", {.password = ""}, "Password is required.", true},
      {"blank password", {.password = "   \t"}, "Password is required.", true},
      {"blank user name", {.username = "  "}, "Username is required.", true},
      {"all bad: user name first", {"", "", "", "", ""}, "Username is required.", true},
      {"output before dates", {.start = "x", .output = " "}, "Output path is required.", true},
      {"slashes", {.start = "03/04/2024"}, "Start date", false},
      {"day its month lacks", {.start = "02-29-2023"}, "Start date", false},
      {"trailing text", {.start = "3-4-2024x"}, "Start date", false},
      {"month thirteen", {.end = "13-01-2024"}, "End date", false},
      {"two-digit year", {.end = "03-10-24"}, "End date", false},
  };
  for (const CheckCase& check : cases) {
    WindowUnderTest window;
    window.app.log("earlier line");
    fill(window.app, check.inputs);
    window.app.run_export_button->click();
    ASSERT_EQ(window.dialogs.size(), 1u) << check.name;
    EXPECT_EQ(window.dialogs[0].kind, DialogKind::Error) << check.name;
    EXPECT_EQ(window.dialogs[0].title, "Input Error") << check.name;
    if (check.exact) {
      EXPECT_EQ(window.dialogs[0].text, check.text) << check.name;
    } else {
      EXPECT_NE(window.dialogs[0].text.find(check.text), std::string::npos)
          << check.name << ": " << window.dialogs[0].text;
    }
    EXPECT_FALSE(window.app.worker_running) << check.name;
    QCoreApplication::processEvents();
    EXPECT_EQ(window.log_text(), "earlier line\n") << check.name;
  }
}

TEST(InputChecks, LoginWithEmptyPasswordLeavesTheLogAlone) {
  for (const char* password : {"", "    "}) {
    WindowUnderTest window;
    window.app.log("earlier line");
    window.app.password_var.set(password);
    window.app.login_button->click();
    ASSERT_EQ(window.dialogs, (std::vector<ShownDialog>{{DialogKind::Error, "Input Error", "Password is required."}}));
    EXPECT_FALSE(window.app.worker_running);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.log_text(), "earlier line\n");
  }
}

// An end date before the start date passes the checks: the task starts, and
// without a session it fails in the task, in the "Error" dialog and the log.
TEST(ExportWorkflow, WithoutSessionFailsInTheTaskWithError) {
  WindowUnderTest window;
  fill(window.app, Inputs{.start = " 03-10-2024 ", .end = "3-4-2024"});
  window.app.run_export_button->click();
  EXPECT_TRUE(window.app.worker_running);
  ASSERT_TRUE(window.wait_idle());
  ASSERT_EQ(window.dialogs,
            (std::vector<ShownDialog>{{DialogKind::Error, "Error", "Browser is not open. Log in first."}}));
  const std::string log = window.log_text();
  EXPECT_EQ(log.rfind("Starting automated export...\nERROR: Browser is not open. Log in first.\n\n", 0), 0u) << log;
  EXPECT_NE(log.find("export_worker"), std::string::npos) << log;
  EXPECT_NE(log.find("punchtally::BrowserNotOpenError"), std::string::npos) << log;
  for (QPushButton* button : {window.app.login_button, window.app.open_report_button, window.app.run_export_button,
                              window.app.close_button}) {
    EXPECT_TRUE(button->isEnabled());
  }
}

TEST(OpenReportWorkflow, WithoutSessionAsksToLogInFirst) {
  WindowUnderTest window;
  window.app.log("earlier line");
  window.app.open_report_button->click();
  EXPECT_EQ(window.dialogs, (std::vector<ShownDialog>{{DialogKind::Error, "No Browser", "Log in first."}}));
  EXPECT_FALSE(window.app.worker_running);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.log_text(), "earlier line\n");
}

TEST(CloseBrowserWorkflow, WithoutBrowserOnlyLogs) {
  WindowUnderTest window;
  window.app.close_button->click();
  EXPECT_TRUE(window.app.worker_running);
  ASSERT_TRUE(window.wait_idle());
  EXPECT_TRUE(window.dialogs.empty());
  EXPECT_EQ(window.log_text(), "Browser is already closed.\n");
}

// A task held open by the test, so that the busy state can be looked at.
class HeldTask {
 public:
  WorkBody body(bool fail) {
    return {"held_task", [fail, released = released_.get_future().share()] {
              released.wait();
              if (fail) throw std::invalid_argument("held task failed");
            }};
  }
  void release() { released_.set_value(); }

 private:
  std::promise<void> released_;
};

TEST(BusyState, ActionButtonsAreOffWhileATaskRunsAndOnAfterIt) {
  for (const bool fail : {false, true}) {
    WindowUnderTest window;
    HeldTask held;
    window.app.run_background(held.body(fail));
    QCoreApplication::processEvents();

    const std::vector<QPushButton*> actions = {window.app.login_button, window.app.open_report_button,
                                               window.app.run_export_button, window.app.close_button};
    EXPECT_TRUE(window.app.worker_running);
    for (QPushButton* button : actions) EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    for (QWidget* widget : window.root->findChildren<QWidget*>()) {
      if (std::find(actions.begin(), actions.end(), widget) == actions.end()) {
        EXPECT_TRUE(widget->isEnabled()) << widget->metaObject()->className();
      }
    }
    // Still usable: typing into an entry and ticking the check box.
    QTest::keyClicks(window.root->findChildren<QLineEdit*>().at(2), "03-04-2024");
    EXPECT_EQ(window.app.start_date_var.get(), "03-04-2024");
    window.root->findChild<QCheckBox*>()->click();
    EXPECT_TRUE(window.app.headless_var.get());

    // A second start while busy is dropped without a word.
    window.app.close_button->click();
    window.app.run_background({"second", [] { throw std::runtime_error("must not run"); }});

    held.release();
    ASSERT_TRUE(window.wait_idle());
    for (QPushButton* button : actions) EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    if (fail) {
      EXPECT_EQ(window.dialogs, (std::vector<ShownDialog>{{DialogKind::Error, "Error", "held task failed"}}));
      EXPECT_EQ(window.log_text().rfind("ERROR: held task failed\n\n", 0), 0u) << window.log_text();
    } else {
      EXPECT_TRUE(window.dialogs.empty());
      EXPECT_EQ(window.log_text(), "");
    }
  }
}

// Closing the window while a task runs destroys it at once; what the task
// posts later, its error report included, goes nowhere.
TEST(ClosingTheWindow, DuringATaskDropsTheTasksPosts) {
  WindowUnderTest window;
  HeldTask held;
  window.app.run_background(held.body(true));
  window.root->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.root.isNull());

  held.release();
  ASSERT_TRUE(QTest::qWaitFor([] { return unfinished_task_threads() == 0; }, 10000));
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.dialogs.empty());
  EXPECT_TRUE(window.app.worker_running);
}

}  // namespace
}  // namespace punchtally::app_test
