/*
 * Event filter that swallows its parent's close request and runs a callback instead; whoever
 * creates it must also install it on that parent.
 */
#include "app/close_hook.h"

#include <QEvent>

namespace punchtally {

CloseHook::CloseHook(std::function<void()> on_close, QObject* parent)
    : QObject(parent), on_close_(std::move(on_close)) {}

bool CloseHook::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Close) {
    event->ignore();
    on_close_();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace punchtally
