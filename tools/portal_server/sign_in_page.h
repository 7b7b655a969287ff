// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "variants.h"

namespace punchtally::stand_in {

// The sign-in page in the given variant. `variant_name` is posted back with
// the credentials so that a failed attempt shows the same variant again, and
// so is `code_name`, the code step that follows the password, when given.
std::string sign_in_page(LoginVariant variant, std::string_view variant_name, bool invalid_password,
                         std::string_view code_name = {});

}  // namespace punchtally::stand_in
