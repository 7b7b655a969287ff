// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "app/value_holder.h"
#include "app/window_inputs.h"

namespace punchtally {

// An input's text as the tool uses it: without surrounding white space.
std::string trimmed(const ValueHolder<std::string>& holder);

// Every input's value as the tool uses it now. UI thread only.
InputValues current_values(const WindowInputs& inputs);

}  // namespace punchtally
