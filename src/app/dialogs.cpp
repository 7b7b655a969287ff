/*
 * Builds the callables that show modal message boxes and open files on the desktop. A box sink
 * returns only once the user has answered. The one with buttons runs the chosen action after that,
 * when the box is no longer on screen.
 */
#include "app/dialogs.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace punchtally {
namespace {

QMessageBox::Icon icon_of(DialogKind kind) {
  switch (kind) {
    case DialogKind::Error:
      return QMessageBox::Critical;
    case DialogKind::Warning:
      return QMessageBox::Warning;
    case DialogKind::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

DialogSink message_boxes(QWidget* parent) {
  // QPointer turns null once the parent is destroyed, so a sink that outlives its window opens a
  // box without a parent and touches no dead widget.
  return [parent = QPointer<QWidget>(parent)](DialogKind kind, const std::string& title, const std::string& text) {
    const QString qtitle = QString::fromStdString(title);
    const QString qtext = QString::fromStdString(text);
    switch (kind) {
      case DialogKind::Error:
        QMessageBox::critical(parent, qtitle, qtext);
        break;
      case DialogKind::Warning:
        QMessageBox::warning(parent, qtitle, qtext);
        break;
      case DialogKind::Information:
        QMessageBox::information(parent, qtitle, qtext);
        break;
    }
  };
}

ButtonDialogSink message_boxes_with_buttons(QWidget* parent) {
  return [parent = QPointer<QWidget>(parent)](const DialogRequest& request) {
    QMessageBox box(icon_of(request.kind), QString::fromStdString(request.title), QString::fromStdString(request.text),
                    QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    std::vector<QPushButton*> added;
    for (const DialogButton& button : request.buttons) {
      added.push_back(box.addButton(QString::fromStdString(button.text), QMessageBox::ActionRole));
    }
    box.exec();
    // added[i] was made from request.buttons[i], so the index picks the matching action; a click
    // on OK matches no entry and runs nothing.
    for (std::size_t i = 0; i < added.size(); ++i) {
      if (box.clickedButton() == added[i]) request.buttons[i].run();
    }
  };
}

DocumentOpener desktop_opener() {
  // fromLocalFile takes the text as a plain path, so a # or % in a file name is not read as URL
  // syntax.
  return [](const std::string& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))); };
}

}  // namespace punchtally
