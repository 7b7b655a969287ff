// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A close of the window in the states that can hold a close longest, against
// real chromium and chromedriver and the stand-in portal: during a sign-in,
// during the driver service's start, during an export's command to a portal
// that does not answer, and with a message box open over a signed-in
// browser. The window must go, and with it every process of the browser and
// its profile folder; each case prints how long the close took and the UI
// thread's longest gap meanwhile.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/task_progress.h"
#include "process/process_tree.h"
#include "support/stand_in_portal_addresses.h"
#include "ui_heartbeat.h"
#include "webdriver_support/own_processes.h"
#include "window_under_test.h"

namespace punchtally::app_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Generous for a loaded machine; the close's own limits end it within 5 s.
constexpr auto GONE_WITHIN = 30s;
// How long the last processes of the browser's tree may take to be reaped.
constexpr auto TREE_GONE_WITHIN = 10s;
// A sign-in or a state to be reached, on a loaded machine.
constexpr int REACHED_WITHIN_MS = 90000;

// Sets an environment variable for the test and puts it back afterwards.
class EnvironmentSetting {
 public:
  EnvironmentSetting(const char* name, const std::string& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    ::setenv(name, value.c_str(), 1);
  }
  ~EnvironmentSetting() {
    if (before_) {
      ::setenv(name_, before_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  EnvironmentSetting(const EnvironmentSetting&) = delete;
  EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

// The processes below this test program that are not the portal's.
std::vector<process::ProcessId> browser_processes(pid_t portal) {
  std::vector<process::ProcessId> found;
  for (const process::ProcessId& process : testing_support::own_descendants()) {
    if (process.pid != portal) found.push_back(process);
  }
  return found;
}

bool any_process_named(pid_t portal, const std::string& name) {
  for (const process::ProcessId& process : browser_processes(portal)) {
    if (testing_support::process_name(process.pid) == name) return true;
  }
  return false;
}

// Answers the boxes that open over the window, from the event loop: a box
// whose title has a handler is handed to it once; any other box is recorded
// with its text and closed, so that a box nobody expected cannot hold the
// test.
class BoxWatch {
 public:
  BoxWatch() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == answered_) return;
      answered_ = modal;
      const auto handler = handlers_.find(modal->windowTitle().toStdString());
      if (handler != handlers_.end()) {
        handler->second(*modal);
        return;
      }
      const auto* box = qobject_cast<QMessageBox*>(modal);
      unexpected_.push_back(modal->windowTitle().toStdString() + ": " +
                            (box != nullptr ? box->text().toStdString() : std::string()));
      QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    });
    timer_.start(10);
  }

  void on(const std::string& title, std::function<void(QWidget& box)> handler) {
    handlers_[title] = std::move(handler);
  }
  const std::vector<std::string>& unexpected() const { return unexpected_; }

 private:
  std::map<std::string, std::function<void(QWidget& box)>> handlers_;
  std::vector<std::string> unexpected_;
  QTimer timer_;
  QPointer<QWidget> answered_;
};

// One window against one stand-in portal, with the browser's temporary
// folder in a folder of the test's own.
struct Scene {
  Scene() : temporary(folder.filePath("t").toStdString()), tmpdir("TMPDIR", temporary.string()) {
    fs::create_directories(temporary);
    testing_support::adopt_orphans();
  }

  // True while the step shown beside the buttons holds text.
  bool showing_step(const char* text) const {
    const auto* progress = window.window->findChild<TaskProgress*>();
    return progress->isVisible() && progress->findChildren<QLabel*>().back()->text().contains(text);
  }

  void set_sign_in_inputs() const {
    const WindowFields inputs = window.inputs();
    inputs.username_var.set(std::string(test_support::DEMO_USER));
    inputs.password_var.set(std::string(test_support::DEMO_PASSWORD));
    inputs.headless_var.set(true);
  }

  // Short: the browser makes a socket below it, and a socket's path has
  // room for about a hundred characters.
  QTemporaryDir folder{QDir::tempPath() + "/ct-XXXXXX"};
  fs::path temporary;
  EnvironmentSetting tmpdir;
  test_support::StandInPortal portal;
  WindowWithBoxes window{test_support::stand_in_portal_addresses(portal)};
  TimedClose close{window.window};
  BoxWatch boxes;
};

// Signs in and dismisses the "Logged In" box; false when that did not happen.
bool sign_in(Scene& scene) {
  bool dismissed = false;
  scene.boxes.on("Logged In", [&dismissed](QWidget& box) {
    dismissed = true;
    QMetaObject::invokeMethod(&box, "accept", Qt::QueuedConnection);
  });
  scene.set_sign_in_inputs();
  scene.window.button("1) Login")->click();
  return QTest::qWaitFor([&] { return dismissed && !scene.window.busy(); }, REACHED_WITHIN_MS);
}

// A state and how the test brings the window there; it asks for the close
// itself, once the state is reached, and returns false if it never was.
struct TimedState {
  const char* name;
  std::function<bool(Scene& scene)> reach_and_close;
};

void PrintTo(const TimedState& state, std::ostream* out) { *out << state.name; }

const TimedState TIMED_STATES[] = {
    {"SignIn",
     [](Scene& scene) {
       scene.set_sign_in_inputs();
       scene.window.button("1) Login")->click();
       // The browser is up and its first page is on its way.
       if (!QTest::qWaitFor([&] { return scene.showing_step("opening the portal"); }, REACHED_WITHIN_MS)) return false;
       scene.close.ask();
       return true;
     }},
    {"DriverServiceStart",
     [](Scene& scene) {
       // A driver service that takes its time to start: the first on PATH.
       const fs::path bin = scene.folder.filePath("bin").toStdString();
       fs::create_directories(bin);
       std::ofstream(bin / "chromedriver") << "#!/bin/sh\nsleep 600\nexec /usr/bin/chromedriver \"$@\"\n";
       fs::permissions(bin / "chromedriver", fs::perms::owner_all);
       const EnvironmentSetting path("PATH", bin.string() + ":" + std::getenv("PATH"));
       scene.set_sign_in_inputs();
       scene.window.button("1) Login")->click();
       const pid_t portal = scene.portal.pid();
       if (!QTest::qWaitFor([&] { return any_process_named(portal, "sleep"); }, REACHED_WITHIN_MS)) return false;
       scene.close.ask();
       return true;
     }},
    {"ExportToSilentPortal",
     [](Scene& scene) {
       if (!sign_in(scene)) return false;
       scene.portal.stop_answering();
       const WindowFields inputs = scene.window.inputs();
       inputs.start_date_var.set("03-04-2024");
       inputs.end_date_var.set("03-10-2024");
       inputs.output_var.set(scene.folder.filePath("never.docx").toStdString());
       scene.window.button("3) Run Export")->click();
       if (!QTest::qWaitFor([&] { return scene.showing_step("opening the report tab"); }, REACHED_WITHIN_MS)) {
         return false;
       }
       // The command that opens the page waits for the portal now.
       QTest::qWait(1000);
       scene.close.ask();
       return true;
     }},
    {"LoggedInBox",
     [](Scene& scene) {
       bool asked = false;
       scene.boxes.on("Logged In", [&](QWidget&) {
         asked = true;
         scene.close.ask();
       });
       scene.set_sign_in_inputs();
       scene.window.button("1) Login")->click();
       return QTest::qWaitFor([&] { return asked; }, REACHED_WITHIN_MS);
     }},
};

class ClosingTheWindowDuring : public ::testing::TestWithParam<TimedState> {};

TEST_P(ClosingTheWindowDuring, GoesAndLeavesNoBrowserNorProfile) {
  const TimedState& state = GetParam();
  Scene scene;
  ASSERT_TRUE(state.reach_and_close(scene))
      << "the state was not reached; boxes: " << testing::PrintToString(scene.boxes.unexpected());
  ASSERT_TRUE(scene.close.wait_gone(GONE_WITHIN)) << "the window did not go";
  std::cout << "close during " << state.name << ": window gone after " << scene.close.gone_after().count()
            << " ms, longest UI-thread gap " << scene.close.longest_gap().count() << " ms\n";
  scene.portal.answer_again();
  EXPECT_LT(scene.close.longest_gap(), STALL_LIMIT);
  EXPECT_EQ(scene.boxes.unexpected(), std::vector<std::string>{});

  const std::vector<process::ProcessId> left =
      process::wait_for_exit(browser_processes(scene.portal.pid()), TREE_GONE_WITHIN);
  for (const process::ProcessId& process : left) {
    ADD_FAILURE() << "process " << process.pid << " (" << testing_support::process_name(process.pid)
                  << ") outlived the close";
  }
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(scene.temporary)) folders.push_back(entry.path().filename());
  EXPECT_EQ(folders, std::vector<std::string>{});
}

std::string state_name(const ::testing::TestParamInfo<TimedState>& state) { return state.param.name; }

INSTANTIATE_TEST_SUITE_P(States, ClosingTheWindowDuring, ::testing::ValuesIn(TIMED_STATES), state_name);

}  // namespace
}  // namespace punchtally::app_test
