#pragma once

#include <string_view>

#include "webdriver/session.h"

namespace punchtally {

// The marks of the portal's sign-in page: its title holds the marker until
// the sign-in completes, and it shows the user-name box.
inline constexpr std::string_view LOGIN_TITLE_MARKER = "Login";
inline constexpr std::string_view USERNAME_BOX = "floatingInput";

// Whether the current tab shows the sign-in page, by either mark. A portal
// that ended the session shows it where a report page was asked for.
bool shows_sign_in_page(webdriver::Session& driver);

}  // namespace punchtally
