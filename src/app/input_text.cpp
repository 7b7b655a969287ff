#include "app/input_text.h"

#include "text/whitespace.h"

namespace punchtally {

std::string trimmed(const ValueHolder<std::string>& holder) { return std::string(trim_whitespace(holder.get())); }

}  // namespace punchtally
