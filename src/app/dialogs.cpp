// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/dialogs.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <list>

#include "app/shown_text.h"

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

struct OpenDialog {
  QPointer<QDialog> dialog;
  bool closed_for_the_user = false;
};

// The dialogs whose loops run, outermost first. UI thread only.
std::list<OpenDialog>& open_dialogs() {
  static std::list<OpenDialog> dialogs;
  return dialogs;
}

// A box with OK as its default button and the request's buttons beside it;
// returns the request's button that closed it, or nothing.
const DialogButton* run_message_box(QWidget* parent, const DialogRequest& request) {
  // The text may quote a page or a prompt: plain text, so that a screen
  // reader, too, reads its characters as they are.
  const QPointer<QMessageBox> box =
      new QMessageBox(icon_of(request.kind), shown_text(request.title), {}, QMessageBox::Ok, parent);
  box->setTextFormat(Qt::PlainText);
  box->setText(shown_text(request.text));
  box->setDefaultButton(QMessageBox::Ok);
  std::vector<QPushButton*> added;
  for (const DialogButton& button : request.buttons) {
    added.push_back(box->addButton(QString::fromStdString(button.text), QMessageBox::ActionRole));
  }
  const bool answered = run_modal(*box);
  if (!box) return nullptr;
  const DialogButton* chosen = nullptr;
  for (std::size_t i = 0; answered && i < added.size(); ++i) {
    if (box->clickedButton() == added[i]) chosen = &request.buttons[i];
  }
  delete box.data();
  return chosen;
}

}  // namespace

DialogSink message_boxes(QWidget* parent) {
  return [parent = QPointer<QWidget>(parent)](DialogKind kind, const std::string& title, const std::string& text) {
    run_message_box(parent, {kind, title, text});
  };
}

ButtonDialogSink message_boxes_with_buttons(QWidget* parent) {
  return [parent = QPointer<QWidget>(parent)](const DialogRequest& request) {
    // The button runs after the box is gone, from the request, which the
    // caller holds.
    if (const DialogButton* chosen = run_message_box(parent, request)) chosen->run();
  };
}

bool run_modal(QDialog& dialog) {
  std::list<OpenDialog>& dialogs = open_dialogs();
  const auto entry = dialogs.insert(dialogs.end(), OpenDialog{&dialog});
  // exec() itself returns safely when the dialog is destroyed in its loop.
  dialog.exec();
  const bool answered = entry->dialog && !entry->closed_for_the_user;
  dialogs.erase(entry);
  return answered;
}

void close_open_dialogs() {
  for (OpenDialog& open : open_dialogs()) {
    if (!open.dialog || open.closed_for_the_user) continue;
    open.closed_for_the_user = true;
    open.dialog->reject();
  }
}

int open_dialog_loops() { return static_cast<int>(open_dialogs().size()); }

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
