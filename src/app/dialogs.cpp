#include "app/dialogs.h"

#include <QMessageBox>
#include <QPointer>

namespace punchtally {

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

}  // namespace punchtally
