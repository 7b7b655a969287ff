// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "variants.h"

namespace punchtally::stand_in {

// What the sign-in page shows. `variant_name` is posted back with the
// credentials so that a failed attempt shows the same variant again, and so
// are `code_name`, the code step that follows the password, and
// `account_name`, what the account asks, when given. `notice` lays the
// session notice over the page.
struct SignInChoices {
  LoginVariant variant = LoginVariant::Next;
  std::string_view variant_name;
  std::string_view code_name;
  std::string_view account_name;
  bool notice = false;
};

// The sign-in page's own answer to a sign-in: none, a wrong user name or
// password, or a locked account.
enum class SignInMessage { None, WrongPassword, Locked };

std::string sign_in_page(const SignInChoices& choices, SignInMessage message);

}  // namespace punchtally::stand_in
