// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/payroll_app.h"
#include "app/task_context.h"
#include "app/window_controls.h"
#include "portal/portal_units.h"
#include "support/stand_in_portal.h"

namespace punchtally::app_test {

// An entry of the window, read and written as its user would see it: what
// it shows is what the window's tasks get.
struct EntryField {
  QLineEdit* entry;
  std::string get() const { return entry->text().toStdString(); }
  void set(const std::string& text) const { entry->setText(QString::fromStdString(text)); }
};

struct CheckField {
  QCheckBox* box;
  bool get() const { return box->isChecked(); }
  void set(bool checked) const { box->setChecked(checked); }
};

// The control that a screen reader names by control's caption.
template <typename Widget>
Widget* control(const QWidget& window, WindowControl control) {
  const QString name = QString::fromStdString(caption_words(control_text(control).caption));
  for (Widget* candidate : window.findChildren<Widget*>()) {
    if (candidate->accessibleName() == name) return candidate;
  }
  ADD_FAILURE() << "no control " << name.toStdString();
  return nullptr;
}

// The window's six inputs, found by their names.
struct WindowFields {
  explicit WindowFields(const QWidget& window)
      : username_var{control<QLineEdit>(window, WindowControl::user_name)},
        password_var{control<QLineEdit>(window, WindowControl::password)},
        start_date_var{control<QLineEdit>(window, WindowControl::start_date)},
        end_date_var{control<QLineEdit>(window, WindowControl::end_date)},
        output_var{control<QLineEdit>(window, WindowControl::output)},
        headless_var{control<QCheckBox>(window, WindowControl::headless)} {}

  EntryField username_var;
  EntryField password_var;
  EntryField start_date_var;
  EntryField end_date_var;
  EntryField output_var;
  CheckField headless_var;
};

// Makes the window's portal units as the program does, and keeps a weak
// handle to them: the test reaches the browser through them, and sees when
// the last share of them has gone.
class PortalUnitsSeen {
 public:
  PortalMaker maker(PortalAddresses addresses) {
    return [this, made = portal_at(std::move(addresses))](WindowSinks sinks) {
      auto units = made(std::move(sinks));
      units_ = units;
      return units;
    };
  }
  // Any thread, while the window lives.
  std::shared_ptr<PortalUnits> units() const { return units_.lock(); }
  std::weak_ptr<PortalUnits> handle() const { return units_; }

 private:
  std::weak_ptr<PortalUnits> units_;
};

// Stands in for the window's own addresses when a test needs none.
inline PortalAddresses nowhere() { return {"/usr/bin/chromium", "http://127.0.0.1:9/", "http://127.0.0.1:9/"}; }

struct ShownDialog {
  DialogKind kind;
  std::string title;
  std::string text;
  friend bool operator==(const ShownDialog&, const ShownDialog&) = default;
  // So that a failed comparison shows the box a user would read.
  friend void PrintTo(const ShownDialog& dialog, std::ostream* out) {
    *out << "{" << static_cast<int>(dialog.kind) << ", \"" << dialog.title << "\", \"" << dialog.text << "\"}";
  }
};

// A real window whose dialogs are recorded instead of shown, on the offscreen
// platform. It runs the program's tasks unless the test gives its own.
class WindowUnderTest {
 public:
  explicit WindowUnderTest(PortalAddresses addresses = nowhere(), DesktopSeams desktop = {},
                           WindowTasks tasks = payroll_tasks())
      : window(new PayrollApp(
            seen_.maker(std::move(addresses)), std::move(tasks),
            [this](DialogKind kind, const std::string& title, const std::string& text) {
              dialogs.push_back({kind, title, text});
            },
            std::move(desktop))),
        units_(seen_.handle()) {
    window->show();
  }
  explicit WindowUnderTest(WindowTasks tasks) : WindowUnderTest(nowhere(), {}, std::move(tasks)) {}

  ~WindowUnderTest() {
    if (window) {
      // Let a task the test left running end while the window still takes
      // its posts, then close the browser it may have opened.
      // A window that the test closed goes meanwhile.
      if (!QTest::qWaitFor([this] { return !busy(); }, 60000)) ADD_FAILURE() << "a task did not end";
      if (const auto units = portal(); units && units->browser.has_browser()) units->browser.close_browser();
      delete window.data();
    }
    // The window is gone; a task's share of the automation is all that can
    // still hold its units, and the task releases it when it ends.
    if (!QTest::qWaitFor([this] { return units_.expired(); }, 60000)) ADD_FAILURE() << "a task kept its context";
  }

  WindowUnderTest(const WindowUnderTest&) = delete;
  WindowUnderTest& operator=(const WindowUnderTest&) = delete;

  // The portal units that the window's automation drives; any thread.
  std::shared_ptr<PortalUnits> portal() const { return seen_.units(); }
  // Gone once the window and every task have let go of its automation.
  std::weak_ptr<PortalUnits> portal_handle() const { return units_; }

  WindowFields inputs() const { return WindowFields(*window); }
  QPlainTextEdit* log_box() const { return control<QPlainTextEdit>(*window, WindowControl::log); }
  std::string log_text() const { return log_box()->toPlainText().toStdString(); }
  // A task runs while the action buttons are off: the window turns them on
  // again when it takes up the task's end, after all the task posted. A
  // closing window keeps them off until it has gone.
  bool busy() const { return window && !button("1) Login")->isEnabled(); }
  // Posts a line as the portal units do, from any thread: it shows once the
  // event loop takes it up.
  void post_log(const std::string& line) const { portal()->narration.log(line); }
  // A line in the log, shown at once.
  void log(const std::string& line) {
    post_log(line);
    QCoreApplication::processEvents();
  }

  // The action button that shows text.
  QPushButton* button(const char* text) const {
    for (QPushButton* candidate : window->findChildren<QPushButton*>()) {
      if (caption_words(candidate->text().toStdString()) == text) return candidate;
    }
    ADD_FAILURE() << "no button " << text;
    return nullptr;
  }

  std::vector<QPushButton*> action_buttons() const {
    return {button("1) Login"), button("2) Open Punch Report"), button("3) Run Export"), button("Close Browser")};
  }

  // Runs the event loop until the running task, if any, has ended and its
  // posted calls have run.
  bool wait_idle(std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    const bool ended = QTest::qWaitFor([this] { return !busy(); }, static_cast<int>(timeout.count()));
    QCoreApplication::processEvents();
    return ended;
  }

  bool log_has(const std::string& text) const { return log_text().find(text) != std::string::npos; }

  // Signs in with the stand-in portal's demo account in a headless browser;
  // false if the sign-in did not end in time.
  bool sign_in_to_demo_portal() {
    press_login_with_demo_account(true);
    return wait_idle();
  }

  // Signs in with the demo account in a browser with a window, and runs the
  // event loop until the log holds text (the sign-in clears the log as it
  // starts); false if it did not in time.
  bool sign_in_windowed_until(const std::string& text) {
    press_login_with_demo_account(false);
    return QTest::qWaitFor([this, &text] { return log_has(text); }, 90000);
  }

  // Exports the demo portal's sample week to output; false if the export did
  // not end in time.
  bool export_sample_week(const std::string& output) {
    const WindowFields inputs = this->inputs();
    inputs.start_date_var.set("03-04-2024");
    inputs.end_date_var.set("03-10-2024");
    inputs.output_var.set(output);
    button("3) Run Export")->click();
    return wait_idle();
  }

  std::vector<ShownDialog> dialogs;

 private:
  void press_login_with_demo_account(bool headless) {
    const WindowFields inputs = this->inputs();
    inputs.username_var.set(std::string(test_support::DEMO_USER));
    inputs.password_var.set(std::string(test_support::DEMO_PASSWORD));
    inputs.headless_var.set(headless);
    button("1) Login")->click();
  }

  // Made before the window, which makes its units through it.
  PortalUnitsSeen seen_;

 public:
  QPointer<PayrollApp> window;

 private:
  std::weak_ptr<PortalUnits> units_;
};

// A real window with real message boxes, as the program makes it; it runs
// the program's tasks unless the test gives its own.
struct WindowWithBoxes {
  explicit WindowWithBoxes(PortalAddresses addresses = nowhere(), WindowTasks tasks = payroll_tasks())
      : window(new PayrollApp(portal_at(std::move(addresses)), std::move(tasks))) {
    window->show();
  }
  explicit WindowWithBoxes(WindowTasks tasks) : WindowWithBoxes(nowhere(), std::move(tasks)) {}
  ~WindowWithBoxes() { delete window.data(); }

  WindowFields inputs() const { return WindowFields(*window); }
  // As the window under test's.
  bool busy() const { return window && !button("1) Login")->isEnabled(); }
  WindowWithBoxes(const WindowWithBoxes&) = delete;
  WindowWithBoxes& operator=(const WindowWithBoxes&) = delete;

  QPushButton* button(const char* text) const {
    for (QPushButton* candidate : window->findChildren<QPushButton*>()) {
      if (caption_words(candidate->text().toStdString()) == text) return candidate;
    }
    ADD_FAILURE() << "no button " << text;
    return nullptr;
  }

  QPointer<PayrollApp> window;
};

}  // namespace punchtally::app_test
