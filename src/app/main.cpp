// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QPointer>
#include <QtGlobal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/payroll_app.h"
#include "app/signal_watch.h"
#include "command_line/option_table.h"
#include "command_line/program_conventions.h"
#include "command_line/usage_error.h"
#include "document/save_signals.h"
#include "punchtally/build_constants.h"

namespace {

constexpr const char* PROGRAM = "punchtally";

void write_help(std::ostream& out) {
  out << "Usage: punchtally [OPTION]...\n"
         "Opens the ROSNET Punchtally window. It signs in to the ROSNET back-office portal\n"
         "in a browser, runs the Employee Punch Report for the dates you give, and writes\n"
         "each employee's regular, weekend and overtime hours to a .docx summary.\n"
         "\n"
         "  -h, --help   shows this help and exits.\n"
         "  --version    shows the version and exits.\n"
         "\n"
         "This program was built for:\n"
         "  portal sign-in page   "
      << punchtally::ROSNET_URL
      << "\n"
         "  punch report page     "
      << punchtally::EMPLOYEE_PUNCH_SELECT_URL
      << "\n"
         "  browser               "
      << punchtally::BRAVE_BINARY
      << "\n"
         "\n"
         "The window needs a graphical desktop (DISPLAY or WAYLAND_DISPLAY). It takes no\n"
         "other arguments; Qt reads its settings from its environment variables, such as\n"
         "QT_QPA_PLATFORM.\n";
}

// Answers --help and --version, and refuses any other argument, before
// anything needs a display. Returns the exit status when the program is done.
std::optional<int> answer_command_line(int argc, char* argv[]) {
  bool help = false;
  bool version = false;
  try {
    const std::vector<std::string> operands =
        punchtally::read_command_line(std::vector<std::string>(argv + 1, argv + argc),
                                      {{"--help", "-h", false, [&help](const std::string&) { help = true; }},
                                       {"--version", "", false, [&version](const std::string&) { version = true; }}});
    if (!operands.empty()) throw punchtally::UsageError("unexpected argument '" + operands.front() + "'");
  } catch (const punchtally::UsageError& error) {
    return punchtally::report_usage_error(std::cerr, PROGRAM, error.what());
  }
  if (!help && !version) return std::nullopt;
  punchtally::StandardOutput standard_output;
  if (help) {
    write_help(std::cout);
  } else {
    punchtally::write_version(std::cout, PROGRAM);
  }
  return standard_output.finish(PROGRAM) ? 0 : 1;
}

// Whether Qt has any display to open the window on. A platform chosen in
// QT_QPA_PLATFORM (offscreen, vnc, ...) needs none of the desktop's.
bool has_display() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// While Qt opens its platform, a display it cannot reach is a fatal message,
// which would abort the program as if it had crashed. The messages are
// written as Qt writes them, and a fatal one ends the program with status 1.
void report_platform_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::cerr << qFormatLogMessage(type, context, message).toStdString() << std::endl;
  if (type == QtFatalMsg) {
    std::cerr << PROGRAM << ": cannot open the window: Qt found no display it can use" << std::endl;
    std::_Exit(EXIT_FAILURE);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = answer_command_line(argc, argv)) return *status;
  if (!has_display()) {
    std::cerr << PROGRAM
              << ": cannot open the window: no graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)\n";
    return EXIT_FAILURE;
  }
  punchtally::prepare_process_for_saving();
  // Every argument is read above; Qt gets only the program's name.
  int qt_argc = 1;
  qInstallMessageHandler(report_platform_message);
  QApplication application(qt_argc, argv);
  qInstallMessageHandler(nullptr);
  // Closing the window destroys it; that, not its hiding, ends the loop.
  QApplication::setQuitOnLastWindowClosed(false);

  // The default output file is worked out once, at start.
  punchtally::default_output();
  auto* window = new punchtally::PayrollApp(
      punchtally::portal_at({punchtally::BRAVE_BINARY, punchtally::ROSNET_URL, punchtally::EMPLOYEE_PUNCH_SELECT_URL}),
      punchtally::payroll_tasks());
  QObject::connect(window, &QObject::destroyed, &application, &QCoreApplication::quit);
  // A termination signal closes the window as its close button does; one
  // that comes after the window has gone finds nothing left to close.
  punchtally::SignalWatch signal_watch(
      [window = QPointer<punchtally::PayrollApp>(window)] {
        if (window) window->close();
      },
      &application);
  window->show();
  // The loop ends once the window is destroyed, and with it its task runner
  // and its close's worker, which wait for their threads: nothing is left to
  // use what ends here.
  return QApplication::exec();
}
