#include <QApplication>
#include <QPointer>

#include "app/payroll_app.h"
#include "app/signal_watch.h"
#include "document/save_signals.h"
#include "punchtally/build_constants.h"

int main(int argc, char* argv[]) {
  punchtally::prepare_process_for_saving();
  QApplication application(argc, argv);
  // Closing the window destroys it; that, not its hiding, ends the loop.
  QApplication::setQuitOnLastWindowClosed(false);

  // The default output file is worked out once, at start.
  punchtally::default_output();
  auto* window = new punchtally::PayrollApp(punchtally::PortalAddresses{
      punchtally::BRAVE_BINARY, punchtally::ROSNET_URL, punchtally::EMPLOYEE_PUNCH_SELECT_URL});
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
