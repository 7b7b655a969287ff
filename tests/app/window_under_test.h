// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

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
#include "app/window_controls.h"
#include "support/stand_in_portal.h"

namespace punchtally::app_test {

// The tests' narrow view of a window's state: what they may read, and the two
// calls they make that no widget offers (a task of their own, and log lines
// posted from a thread of their own).
class WindowProbe {
 public:
  explicit WindowProbe(PayrollApp& window) : window_(window) {}

  WindowInputs& inputs() const { return *window_.inputs_; }
  bool busy() const { return window_.worker_running_; }
  QPlainTextEdit* log_box() const { return window_.log_box_; }
  std::shared_ptr<RosnetAutomation> automation() const { return window_.rosnet_; }

  void run_background(WorkBody target) const { window_.run_background(std::move(target)); }
  void log(const std::string& message) const { window_.log(message); }
  // Safe to call from any thread while the window lives.
  void threadsafe_log(const std::string& message) const { window_.threadsafe_log(message); }

 private:
  PayrollApp& window_;
};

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
// platform.
class WindowUnderTest {
 public:
  explicit WindowUnderTest(PortalAddresses addresses = {"/usr/bin/chromium", "http://127.0.0.1:9/",
                                                        "http://127.0.0.1:9/"},
                           DesktopSeams desktop = {})
      : window(new PayrollApp(
            std::move(addresses),
            [this](DialogKind kind, const std::string& title, const std::string& text) {
              dialogs.push_back({kind, title, text});
            },
            std::move(desktop))),
        app(*window),
        automation_(app.automation()) {
    window->show();
  }

  ~WindowUnderTest() {
    if (window) {
      // Let a task the test left running end while the window still takes
      // its posts, then close the browser it may have opened.
      if (!QTest::qWaitFor([this] { return !app.busy(); }, 60000)) ADD_FAILURE() << "a task did not end";
      if (app.automation()->has_browser()) app.automation()->close_browser();
      delete window.data();
    }
    // The window is gone; a task's share of the automation is all that can
    // still hold it, and the task releases it when it ends.
    if (!QTest::qWaitFor([this] { return automation_.expired(); }, 60000)) ADD_FAILURE() << "a task kept its context";
  }

  WindowUnderTest(const WindowUnderTest&) = delete;
  WindowUnderTest& operator=(const WindowUnderTest&) = delete;

  std::string log_text() const { return app.log_box()->toPlainText().toStdString(); }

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
    const bool ended = QTest::qWaitFor([this] { return !app.busy(); }, static_cast<int>(timeout.count()));
    QCoreApplication::processEvents();
    return ended;
  }

  // Signs in with the stand-in portal's demo account in a headless browser;
  // false if the sign-in did not end in time.
  bool sign_in_to_demo_portal() {
    WindowInputs& inputs = app.inputs();
    inputs.username_var.set(std::string(test_support::DEMO_USER));
    inputs.password_var.set(std::string(test_support::DEMO_PASSWORD));
    inputs.headless_var.set(true);
    button("1) Login")->click();
    return wait_idle();
  }

  // Exports the demo portal's sample week to output; false if the export did
  // not end in time.
  bool export_sample_week(const std::string& output) {
    WindowInputs& inputs = app.inputs();
    inputs.start_date_var.set("03-04-2024");
    inputs.end_date_var.set("03-10-2024");
    inputs.output_var.set(output);
    button("3) Run Export")->click();
    return wait_idle();
  }

  std::vector<ShownDialog> dialogs;
  QPointer<PayrollApp> window;
  WindowProbe app;

 private:
  std::weak_ptr<RosnetAutomation> automation_;
};

// A window with real message boxes, as the program makes it.
struct WindowWithBoxes {
  explicit WindowWithBoxes(PortalAddresses addresses = {"/usr/bin/chromium", "http://127.0.0.1:9/",
                                                        "http://127.0.0.1:9/"})
      : window(new PayrollApp(std::move(addresses))) {
    window->show();
  }
  ~WindowWithBoxes() { delete window.data(); }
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
