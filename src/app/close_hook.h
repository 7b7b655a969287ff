#pragma once

#include <functional>

#include <QObject>

namespace punchtally {

// Turns the window manager's request to close a window into a call of
// on_close; the window itself is left alone, so the call decides its fate.
class CloseHook : public QObject {
 public:
  CloseHook(std::function<void()> on_close, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> on_close_;
};

}  // namespace punchtally
