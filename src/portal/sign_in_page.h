// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "webdriver/session.h"
#include "webdriver/waiter.h"

namespace punchtally {

// The marks of the portal's sign-in page: its title holds the marker until
// the sign-in completes, and it shows the user-name box.
inline constexpr std::string_view LOGIN_TITLE_MARKER = "Login";
inline constexpr std::string_view USERNAME_BOX = "floatingInput";

// The marks that the current tab shows.
struct SignInMarks {
  bool marker_in_title = false;
  bool user_name_box_shown = false;
};

// Either mark is the sign-in page: some portals keep the title while the
// box is drawn, others show the box under another title.
bool is_sign_in_page(const SignInMarks& marks);

// Whether the current tab shows the sign-in page. A portal that ended the
// session shows it where a report page was asked for.
bool shows_sign_in_page(webdriver::Session& driver);

// The same, asked once the tab's page has a body: the waiter's wait for the
// body and the look at the marks are one page script. `what` names the page
// in the waiter's time-out message.
bool shows_sign_in_page_once_it_has_a_body(const webdriver::Waiter& waiter, const std::string& what);

}  // namespace punchtally
