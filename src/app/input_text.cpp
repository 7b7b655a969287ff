// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/input_text.h"

#include "text/whitespace.h"

namespace punchtally {

// Reads the window's input holders as text without surrounding white space. current_values gathers
// one snapshot, trimming the password like the other text, and takes the check box as it stands.
std::string trimmed(const ValueHolder<std::string>& holder) { return std::string(trim_whitespace(holder.get())); }

InputValues current_values(const WindowInputs& inputs) {
  return {trimmed(inputs.username_var), trimmed(inputs.password_var), trimmed(inputs.start_date_var),
          trimmed(inputs.end_date_var), trimmed(inputs.output_var),   inputs.headless_var.get()};
}

}  // namespace punchtally
