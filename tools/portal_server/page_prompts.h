// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace punchtally::stand_in {

// The browser prompts a page may raise, chosen by the query's "prompt" (the
// sign-in page passes it on to the page after the sign-in). Each design
// acts on one page and leaves the others as they are:
//   range-check      criteria page: a range longer than 31 days is refused
//                    by an alert, and nothing is submitted
//   confirm-run      criteria page: a confirm before the report runs; a
//                    dismissed one runs nothing
//   leave            criteria page: "leave this page?" once a date is typed
//   remember-range   criteria page: a confirm, once the end date changed,
//                    that offers to keep the range for next time
//   confirm-sign-in  sign-in page: a confirm before the sign-in is sent
//   closed-sign-in   sign-in page: an alert that sign-in is closed, and
//                    nothing is sent
//   expiry           the page after the sign-in: an alert that the password
//                    expires soon
enum class PromptVariant { None, RangeCheck, ConfirmRun, Leave, RememberRange, ConfirmSignIn, ClosedSignIn, Expiry };

std::optional<PromptVariant> parse_prompt_variant(std::string_view name);

// The script that raises the variant's prompts on the page it acts on;
// empty for the other pages.
std::string criteria_prompt_script(PromptVariant variant);
std::string sign_in_prompt_script(PromptVariant variant);
std::string home_prompt_script(PromptVariant variant);

// The page with the script added at the end of its body.
std::string with_script(std::string page, const std::string& script);

}  // namespace punchtally::stand_in
