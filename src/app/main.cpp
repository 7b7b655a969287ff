#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/payroll_app.h"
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
  window->show();
  const int status = QApplication::exec();

  // The program does not wait for a task that may still run: it ends here,
  // without the destructors of the application object and of static objects,
  // which such a task could still be posting through or using.
  std::fflush(nullptr);
  std::quick_exit(status);
}
