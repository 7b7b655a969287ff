#pragma once

#include <functional>
#include <string>
#include <vector>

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

// Asks the desktop (xdg-open) to open the file in the program it keeps for
// its type. When nothing could open it (no xdg-open, no program for the
// type), tells so with the file's path as a warning titled "Open Document".
// The opener's process belongs to owner.
DocumentOpener desktop_opener(QObject* owner, DialogSink tell);

}  // namespace punchtally
