// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "variants.h"

namespace punchtally::stand_in {

// The Employee Punch Report criteria page. The two date fields have the ids
// "f1" (start) and "f2" (end) in every variant that has them; apart from the
// way the variant names, nothing tells them apart. `notice` lays the session
// notice over the whole page.
std::string criteria_page(FieldsVariant fields, SubmitVariant submit, ResultVariant result, bool notice = false);

}  // namespace punchtally::stand_in
