#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "app/payroll_app.h"
#include "document/save_signals.h"
#include "punchtally/build_constants.h"

int main(int argc, char* argv[]) {
  punchtally::prepare_process_for_saving();
  QApplication application(argc, argv);
  // The window's close hook destroys it; that, not its hiding, ends the loop.
  QApplication::setQuitOnLastWindowClosed(false);
  auto* root = new QWidget;
  QObject::connect(root, &QObject::destroyed, &application, &QCoreApplication::quit);

  // The default output file is worked out once, at start.
  punchtally::default_output();
  punchtally::PayrollApp app(root, punchtally::PortalAddresses{punchtally::BRAVE_BINARY, punchtally::ROSNET_URL,
                                                               punchtally::EMPLOYEE_PUNCH_SELECT_URL});
  root->show();
  const int status = QApplication::exec();

  // A task still running uses the window's object and the automation; the
  // program ends without running their destructors under it.
  if (punchtally::unfinished_task_threads() > 0) {
    std::fflush(nullptr);
    std::quick_exit(status);
  }
  return status;
}
