// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "account_pages.h"

#include <array>
#include <utility>

namespace punchtally::stand_in {
namespace {

// Writes the two pages that can stand between the password and the back office, and links an
// account's name to its variant and the variant to its page's address. A page is assembled
// strictly in order: this head ends inside an open title element, the page adds its title, and the
// style block begins by closing that element before it opens the body. Each form posts to the same
// address that the path lookup gives for its variant.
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

// A refused answer adds only the error line. Both boxes come back empty, as the typed passwords
// are never written into the page.
std::string password_expired_page(bool refused) {
  std::string page(HEAD);
  page += "Change password - Back Office";
  page += STYLE;
  page += "<h1>Change your password</h1>\n";
  page += "<p>Your password has expired. Passwords are changed every 90 days. Choose a new password to continue.</p>\n";
  if (refused) page += "<p class=\"error\">The two passwords differ.</p>\n";
  page += R"html(<form method="post" action="/account/password-expired">
<label for="newPassword">New password</label>
<input id="newPassword" name="new" type="password" autocomplete="new-password">
<label for="confirmPassword">Confirm new password</label>
<input id="confirmPassword" name="confirm" type="password" autocomplete="new-password">
<p><button type="submit">Change password</button></p>
</form>
</main>
</body></html>
)html";
  return page;
}

// The checkbox has no value of its own, so a browser posts accept=on when it is ticked and leaves
// the field out when it is not.
std::string terms_page(bool refused) {
  std::string page(HEAD);
  page += "Terms of use - Back Office";
  page += STYLE;
  page += "<h1>Terms of use</h1>\n";
  page += "<p>The terms of use have changed. Read and accept them to continue.</p>\n";
  if (refused) page += "<p class=\"error\">Tick the box to accept the terms.</p>\n";
  page += R"html(<form method="post" action="/account/terms">
<label><input id="accept" name="accept" type="checkbox"> I accept the terms of use</label>
<p><button type="submit">Continue</button></p>
</form>
</main>
</body></html>
)html";
  return page;
}

}  // namespace

std::optional<AccountVariant> parse_account_variant(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, AccountVariant>, 5> NAMES{{
      {"", AccountVariant::Usual},
      {"locked", AccountVariant::Locked},
      {"password-expired", AccountVariant::PasswordExpired},
      {"terms", AccountVariant::Terms},
      {"quiet-refusal", AccountVariant::QuietRefusal},
  }};
  // The match is exact, case included: "terms" is found, while "Terms" gives nullopt, which keeps
  // an unknown name apart from a known variant.
  for (const auto& [known, variant] : NAMES) {
    if (known == name) return variant;
  }
  return std::nullopt;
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
  // Whatever is not Terms gets the password page, even a variant without a page, so the variant
  // has to be one that account_page_path gives an address for.
  return account == AccountVariant::Terms ? terms_page(refused) : password_expired_page(refused);
}

}  // namespace punchtally::stand_in
