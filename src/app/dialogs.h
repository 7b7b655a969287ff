#pragma once

#include <functional>
#include <string>

class QWidget;

namespace punchtally {

enum class DialogKind { Information, Warning, Error };

// One modal message box, as a task asks for it.
struct DialogRequest {
  DialogKind kind;
  std::string title;
  std::string text;
};

// Where the window's modal message boxes go. The program shows them; a test
// hands in its own sink to see title and text without a box blocking it.
using DialogSink = std::function<void(DialogKind kind, const std::string& title, const std::string& text)>;

// Modal message boxes over parent.
DialogSink message_boxes(QWidget* parent);

}  // namespace punchtally
