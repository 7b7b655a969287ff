// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "variants.h"

namespace punchtally::stand_in {

// The one code the stand-in's code step accepts, as if sent to the user's
// phone.
inline constexpr std::string_view VERIFICATION_CODE = "246810";

// The page that asks for a verification code after the password. Each
// variant makes its code box known by one means only: the one-time-code
// autocomplete token, a label, a placeholder, or text beside the box. The
// form posts the typed code (`otp`) and the variant (`code`) to /verify.
std::string code_step_page(CodeVariant variant, std::string_view variant_name, bool wrong_code);

}  // namespace punchtally::stand_in
