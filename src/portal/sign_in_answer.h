// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "webdriver/session.h"

namespace punchtally {

// The page that the portal shows once the password is sent: its address and
// title, whether it asks for a verification code, its alert-like message, and
// what it asks for when that is something else than a code (a new password,
// terms to accept), in its words. A code page may keep the sign-in marker in
// its title or lose it, so the title alone cannot tell.
struct SignInAnswer {
  std::string url;
  std::string title;
  bool asks_for_code = false;
  std::string message;
  std::optional<std::string> asks;
};

// Reads the current tab with one page script. A page asks for a code when it
// shows an input that takes text and holds the autocomplete token
// "one-time-code", or one whose label, placeholder, title or nearby text
// speaks of a verification, security, one-time or authentication code.
// Password boxes count only by the token: a sign-in page may offer "a
// one-time code instead" beside its password box.
SignInAnswer read_sign_in_answer(webdriver::Session& driver);

// "3 minutes", "1 minute", "20 seconds": a wait as the log tells it.
std::string wait_text(std::chrono::seconds wait);

}  // namespace punchtally
