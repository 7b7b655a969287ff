#pragma once

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <string>
#include <vector>

#include "app/payroll_app.h"

namespace punchtally::app_test {

struct ShownDialog {
  DialogKind kind;
  std::string title;
  std::string text;
  friend bool operator==(const ShownDialog&, const ShownDialog&) = default;
};

// A real window with its PayrollApp, whose dialogs are recorded instead of
// shown. The window is shown on the offscreen platform.
class WindowUnderTest {
 public:
  explicit WindowUnderTest(PortalAddresses addresses = {"/usr/bin/chromium", "http://127.0.0.1:9/",
                                                        "http://127.0.0.1:9/"})
      : root(new QWidget),
        app(root, std::move(addresses), [this](DialogKind kind, const std::string& title, const std::string& text) {
          dialogs.push_back({kind, title, text});
        }) {
    root->show();
  }

  ~WindowUnderTest() {
    // A task still running uses the PayrollApp; wait for it before it goes.
    if (!QTest::qWaitFor([] { return unfinished_task_threads() == 0; }, 60000)) ADD_FAILURE() << "a task did not end";
    if (app.rosnet->has_browser()) app.rosnet->close_browser();
    delete root.data();
  }

  WindowUnderTest(const WindowUnderTest&) = delete;
  WindowUnderTest& operator=(const WindowUnderTest&) = delete;

  std::string log_text() const { return app.log_box->toPlainText().toStdString(); }

  // Runs the event loop until the running task, if any, has ended and its
  // posted calls have run.
  bool wait_idle(std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    const bool ended = QTest::qWaitFor([this] { return !app.worker_running; }, static_cast<int>(timeout.count()));
    QCoreApplication::processEvents();
    return ended;
  }

  QPointer<QWidget> root;
  std::vector<ShownDialog> dialogs;
  PayrollApp app;
};

}  // namespace punchtally::app_test
