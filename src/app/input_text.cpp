#include "app/input_text.h"

#include <QString>

namespace punchtally {

std::string trimmed(const ValueHolder<std::string>& holder) {
  // QString knows every Unicode white-space character, not just ASCII blanks.
  return QString::fromStdString(holder.get()).trimmed().toStdString();
}

}  // namespace punchtally
