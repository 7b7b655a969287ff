// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hours/date_time.h"

namespace punchtally {

// The local clock's date and time now, to the second.
DateTime local_now();

}  // namespace punchtally
