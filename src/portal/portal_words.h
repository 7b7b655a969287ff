// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "portal/window_captions.h"

namespace punchtally {

// The portal's own words as the tool quotes them: “…”, each line of the
// page's message on its own line.
std::string quoted_words(std::string_view words);

// "The portal said: “…”".
std::string portal_said(std::string_view words);

// The message of a sign-in that the portal answered with a message of its
// own. It says what to do only where the words leave no doubt: a user name
// or password that was not accepted. The captions name the window's
// controls.
std::string refused_sign_in_message(std::string_view words, const WindowCaptions& captions);

// Whether a page's words say that the report found nothing for the range
// ("No punches found", "No records were found", "No data").
bool says_nothing_found(std::string_view words);

// The message of a result page that answered the dates asked for with
// nothing to report.
std::string nothing_found_message(std::string_view words, std::string_view asked_dates);

}  // namespace punchtally
