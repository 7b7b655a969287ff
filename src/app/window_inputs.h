// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "app/value_holder.h"

namespace punchtally {

// The window's six inputs. The UI thread writes them as the user edits and
// is the only thread that reads them: a task gets copies of their values,
// taken on the UI thread at the points where its work needs them, so an edit
// made during a task takes effect at the next such point.
struct WindowInputs {
  WindowInputs(const std::string& username, const std::string& output) : username_var(username), output_var(output) {}

  ValueHolder<std::string> username_var;
  ValueHolder<std::string> password_var;
  ValueHolder<std::string> start_date_var;
  ValueHolder<std::string> end_date_var;
  ValueHolder<std::string> output_var;
  ValueHolder<bool> headless_var{false};
};

// The inputs' values at one moment, the texts trimmed, as a task works with
// them.
struct InputValues {
  std::string username;
  std::string password;
  std::string start_date;
  std::string end_date;
  std::string output;
  bool headless = false;
};

}  // namespace punchtally
