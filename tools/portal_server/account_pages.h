// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace punchtally::stand_in {

// What the account asks of a sign-in, chosen by the sign-in page's
// `account` (docs/stand-in-portal.md): nothing; a locked account that every
// sign-in answers with a message; a password that has expired or terms to
// accept, each a page of its own between the password and the back office;
// or a wrong password answered by the sign-in page again without a message.
enum class AccountVariant { Usual, Locked, PasswordExpired, Terms, QuietRefusal };

std::optional<AccountVariant> parse_account_variant(std::string_view name);

inline constexpr std::string_view LOCKED_MESSAGE =
    "This account is locked after too many failed sign-ins. Contact your administrator to unlock it.";

// The address of the page between the password and the back office, empty
// for an account that has none.
std::string_view account_page_path(AccountVariant account);

// The page at account_page_path; `refused` when the answer sent was not
// good (passwords that differ, terms not accepted).
std::string account_page(AccountVariant account, bool refused);

}  // namespace punchtally::stand_in
