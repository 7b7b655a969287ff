// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shown_text.h"

#include <string>

#include "text/invisible.h"

namespace punchtally {

QString shown_text(std::string_view text) { return QString::fromStdString(with_invisible_shown(text)); }

}  // namespace punchtally
