// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "account_pages.h"

#include <string>
#include <string_view>

#include "name_table.h"

namespace punchtally::stand_in {
namespace {

constexpr std::string_view HEAD = R"html(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">
<title>)html";

constexpr std::string_view STYLE = R"html(</title>
<style>
body { font-family: sans-serif; background: #eef1f4; margin: 0; }
nav { background: #234; padding: .5rem 1rem; }
nav a { color: #fff; margin-right: 1rem; }
main { background: #fff; width: 26rem; margin: 3rem auto; padding: 1.5rem 2rem; border-radius: 6px; }
label { display: block; margin-top: 1rem; }
.error { color: #b00020; }
</style></head>
<body>
<nav><a href="/">ROSNET Back Office</a><a href="/help">Help</a></nav>
<main>
)html";

// A page between the password and the back office: what it asks, the
// message when the answer is refused, and its form.
struct AccountStep {
  std::string_view title;
  std::string_view heading;
  std::string_view words;
  std::string_view refusal;
  std::string_view form;
};

constexpr AccountStep PASSWORD_EXPIRED{
    .title = "Change password - Back Office",
    .heading = "Change your password",
    .words = "Your password has expired. Passwords are changed every 90 days. Choose a new password to continue.",
    .refusal = "The two passwords differ.",
    .form = R"html(<form method="post" action="/account/password-expired">
<label for="newPassword">New password</label>
<input id="newPassword" name="new" type="password" autocomplete="new-password">
<label for="confirmPassword">Confirm new password</label>
<input id="confirmPassword" name="confirm" type="password" autocomplete="new-password">
<p><button type="submit">Change password</button></p>
</form>
)html",
};

constexpr AccountStep TERMS{
    .title = "Terms of use - Back Office",
    .heading = "Terms of use",
    .words = "The terms of use have changed. Read and accept them to continue.",
    .refusal = "Tick the box to accept the terms.",
    .form = R"html(<form method="post" action="/account/terms">
<label><input id="accept" name="accept" type="checkbox"> I accept the terms of use</label>
<p><button type="submit">Continue</button></p>
</form>
)html",
};

std::string account_step_page(const AccountStep& step, bool refused) {
  std::string page(HEAD);
  page += step.title;
  page += STYLE;
  page += "<h1>" + std::string(step.heading) + "</h1>\n";
  page += "<p>" + std::string(step.words) + "</p>\n";
  if (refused) page += "<p class=\"error\">" + std::string(step.refusal) + "</p>\n";
  page += step.form;
  page += "</main>\n</body></html>\n";
  return page;
}

}  // namespace

std::optional<AccountVariant> parse_account_variant(std::string_view name) {
  static constexpr NameTable<AccountVariant, 5> NAMES{{
      {"", AccountVariant::Usual},
      {"locked", AccountVariant::Locked},
      {"password-expired", AccountVariant::PasswordExpired},
      {"terms", AccountVariant::Terms},
      {"quiet-refusal", AccountVariant::QuietRefusal},
  }};
  return look_up(NAMES, name);
}

std::string_view account_page_path(AccountVariant account) {
  switch (account) {
    case AccountVariant::PasswordExpired:
      return "/account/password-expired";
    case AccountVariant::Terms:
      return "/account/terms";
    case AccountVariant::Usual:
    case AccountVariant::Locked:
    case AccountVariant::QuietRefusal:
      return "";
  }
  return "";
}

std::string account_page(AccountVariant account, bool refused) {
  return account_step_page(account == AccountVariant::Terms ? TERMS : PASSWORD_EXPIRED, refused);
}

}  // namespace punchtally::stand_in
