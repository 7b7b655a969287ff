// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "app/value_holder.h"

class QCheckBox;
class QLineEdit;

namespace punchtally {

// Ties a holder to its widget both ways and makes the widget show the holder's
// current value.
void bind_holder(QLineEdit* entry, ValueHolder<std::string>& holder);
void bind_holder(QCheckBox* check_box, ValueHolder<bool>& holder);

}  // namespace punchtally
