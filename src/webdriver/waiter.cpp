#include "webdriver/waiter.h"

#include <sstream>

namespace punchtally::webdriver {

std::string Waiter::timeout_message(const std::string& what) const {
  std::ostringstream message;
  message << "Timed out after " << static_cast<double>(timeout_.count()) / 1000.0 << " s waiting for " << what;
  return message.str();
}

}  // namespace punchtally::webdriver
