// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <vector>

class QDialog;
class QObject;
class QWidget;

namespace punchtally {

enum class DialogKind { Information, Warning, Error };

// A button beside OK in a message box; run is called once the box has
// closed through it.
struct DialogButton {
  std::string text;
  std::function<void()> run;
};

// One modal message box, as a task asks for it. OK stays the box's default
// button; buttons, when any, stand beside it.
struct DialogRequest {
  DialogKind kind;
  std::string title;
  std::string text;
  std::vector<DialogButton> buttons{};
};

// Where the window's modal message boxes go. The program shows them; a test
// hands in its own sink to see title and text without a box blocking it.
using DialogSink = std::function<void(DialogKind kind, const std::string& title, const std::string& text)>;

// The same for a box with buttons beside OK.
using ButtonDialogSink = std::function<void(const DialogRequest& request)>;

// Where "Open Document" hands the written file: the desktop's program for
// it, or a test's record of the call.
using DocumentOpener = std::function<void(const std::string& path)>;

// Modal message boxes over parent.
DialogSink message_boxes(QWidget* parent);
ButtonDialogSink message_boxes_with_buttons(QWidget* parent);

// Runs a dialog as a modal box in a nested event loop and returns true when
// the user ended it, false when close_open_dialogs() did or its parent was
// destroyed meanwhile. The dialog must be made on the heap with a parent (or
// none) as its only owner: a dialog on the stack that is also a child would
// be freed twice when its parent goes while its loop runs. The caller keeps a
// QPointer to it and deletes it afterwards if it is still there.
bool run_modal(QDialog& dialog);

// Rejects every dialog that run_modal runs; each loop returns once the event
// being handled has been. What the user chose in them does not happen.
void close_open_dialogs();

// How many run_modal loops are running, innermost included.
int open_dialog_loops();

// Asks the desktop (xdg-open) to open the file in the program it keeps for
// its type. When nothing could open it (no xdg-open, no program for the
// type), tells so with the file's path as a warning titled "Open Document".
// The opener's process belongs to owner.
DocumentOpener desktop_opener(QObject* owner, DialogSink tell);

}  // namespace punchtally
