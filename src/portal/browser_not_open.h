#pragma once

#include <stdexcept>

namespace punchtally {

// Raised by every operation that needs the browser while none is open.
inline std::runtime_error browser_not_open() { return std::runtime_error("Browser is not open. Log in first."); }

}  // namespace punchtally
