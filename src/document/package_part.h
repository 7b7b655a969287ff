// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace punchtally {

// One part of an Office Open XML package: its name inside the zip and its bytes.
struct PackagePart {
  std::string name;
  std::string content;
};

}  // namespace punchtally
