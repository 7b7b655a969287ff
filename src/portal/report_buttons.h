// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace punchtally {

// The XPath expressions of the controls that may run the report, in the order
// they are tried. The nearby ones begin with ".//" and are searched inside a
// date field's container; the page-wide ones begin with "//".
const std::vector<std::string>& nearby_button_candidates();
const std::vector<std::string>& page_wide_button_candidates();

}  // namespace punchtally
