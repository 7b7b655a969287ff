// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace punchtally {

// Takes one narration line. The window's sink may be called from any thread.
using LogSink = std::function<void(const std::string&)>;

}  // namespace punchtally
