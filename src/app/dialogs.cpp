#include "app/dialogs.h"

#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>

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
    for (std::size_t i = 0; i < added.size(); ++i) {
      if (box.clickedButton() == added[i]) request.buttons[i].run();
    }
  };
}

DocumentOpener desktop_opener(QObject* owner, DialogSink tell) {
  return [owner = QPointer<QObject>(owner), tell = std::move(tell)](const std::string& path) {
    // QDesktopServices starts xdg-open and forgets it; its exit status is the
    // only word of whether a program took the file.
    auto* opener = new QProcess(owner.data());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    const auto could_not_open = [opener, tell, path] {
      opener->deleteLater();
      tell(DialogKind::Warning, "Open Document",
           "The desktop could not open the document: no program for .docx files may be installed.\n"
           "The document is saved at:\n" +
               path);
    };
    QObject::connect(opener, &QProcess::errorOccurred, opener, [could_not_open](QProcess::ProcessError error) {
      if (error == QProcess::FailedToStart) could_not_open();
    });
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, could_not_open](int code, QProcess::ExitStatus status) {
                       if (code != 0 || status != QProcess::NormalExit) {
                         could_not_open();
                       } else {
                         opener->deleteLater();
                       }
                     });
    opener->start("xdg-open", {QString::fromStdString(path)});
  };
}

}  // namespace punchtally
