#pragma once

#include <string>

#include "app/value_holder.h"

namespace punchtally {

// An input's text as the tool uses it: without surrounding white space.
std::string trimmed(const ValueHolder<std::string>& holder);

}  // namespace punchtally
