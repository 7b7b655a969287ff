// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "document/package_part.h"

namespace punchtally {

// The bytes of a zip archive holding the parts in the given order, each
// compressed with deflate. Raises DocumentError when libzip fails.
std::string zip_package(const std::vector<PackagePart>& parts);

}  // namespace punchtally
