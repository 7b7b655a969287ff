#pragma once

#include <string>

#include "app/value_holder.h"

namespace punchtally {

// The window's six inputs. The UI thread writes them as the user edits; a
// task holds them shared and reads each one at the point where its work needs
// it, so an edit made during a task takes effect at the next read.
struct WindowInputs {
  WindowInputs(const std::string& username, const std::string& output) : username_var(username), output_var(output) {}

  ValueHolder<std::string> username_var;
  ValueHolder<std::string> password_var;
  ValueHolder<std::string> start_date_var;
  ValueHolder<std::string> end_date_var;
  ValueHolder<std::string> output_var;
  ValueHolder<bool> headless_var{false};
};

}  // namespace punchtally
