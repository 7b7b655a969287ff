// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace punchtally {

// The background that marks overtime, the same in the summary table and in
// the shifts pane.
inline const QColor OVERTIME_BACKGROUND(255, 221, 170);

}  // namespace punchtally
