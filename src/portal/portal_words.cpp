// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/portal_words.h"

#include <algorithm>
#include <array>
#include <span>

#include "text/ascii.h"

namespace punchtally {
namespace {

// Builds the sentences that quote a page's message to the user, and sorts such messages by plain
// phrase search. The searches run on a lowered copy, so a phrase added to a list must be in small
// letters or it can't match. The quotes are built from the words as given, in their own case.
bool holds_any(std::string_view lowered, std::span<const std::string_view> phrases) {
  return std::any_of(phrases.begin(), phrases.end(),
                     [lowered](std::string_view phrase) { return lowered.find(phrase) != std::string_view::npos; });
}

// A sign-in refused for its credentials names them and says they were wrong.
constexpr std::array<std::string_view, 3> CREDENTIALS{"password", "user name", "username"};
constexpr std::array<std::string_view, 8> NOT_ACCEPTED{
    "incorrect", "not correct", "invalid", "wrong", "not valid", "not recognized", "did not match", "does not match"};
// An account locked or disabled is not mended by typing the password again.
constexpr std::array<std::string_view, 3> BARRED{"locked", "disabled", "suspended"};

// The space ending "no punch " demands a further word: "No punch found" matches, "No punch." does
// not.
constexpr std::array<std::string_view, 11> NOTHING_FOUND{
    "no punches", "no punch ",   "no records",    "no data",         "no results",       "no entries",
    "no rows",    "no matching", "nothing found", "nothing to show", "nothing to report"};

}  // namespace

std::string quoted_words(std::string_view words) { return "\u201c" + std::string(words) + "\u201d"; }

std::string portal_said(std::string_view words) { return "The portal said: " + quoted_words(words); }

std::string refused_sign_in_message(std::string_view words, const WindowCaptions& captions) {
  std::string message = "The portal did not sign in. " + portal_said(words);
  const std::string lowered = lower_ascii(words);
  // "Invalid password" gets the advice; "Password expired" does not, as it holds no phrase of
  // NOT_ACCEPTED, and "Invalid password, account locked" loses it to BARRED.
  if (holds_any(lowered, CREDENTIALS) && holds_any(lowered, NOT_ACCEPTED) && !holds_any(lowered, BARRED)) {
    message += "\n\nCheck the user name and password and press \"" + captions.login + "\" again.";
  }
  return message;
}

// The lowered temporary lives until the whole return expression is evaluated, so the view that
// holds_any searches stays valid.
bool says_nothing_found(std::string_view words) { return holds_any(lower_ascii(words), NOTHING_FOUND); }

std::string nothing_found_message(std::string_view words, std::string_view asked_dates) {
  return "The portal has no report for the dates asked for, " + std::string(asked_dates) + ". " + portal_said(words);
}

}  // namespace punchtally
