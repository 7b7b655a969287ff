// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/sign_in_page.h"

#include <nlohmann/json.hpp>

#include "portal/page_scripts.h"

namespace punchtally {

bool is_sign_in_page(const SignInMarks& marks) { return marks.marker_in_title || marks.user_name_box_shown; }

bool shows_sign_in_page(webdriver::Session& driver) {
  const nlohmann::json marks =
      driver.execute_script(page_scripts::SIGN_IN_MARKS, nlohmann::json::array({LOGIN_TITLE_MARKER, USERNAME_BOX}));
  const auto mark = [&marks](std::size_t index) {
    return marks.is_array() && marks.size() > index && marks[index] == true;
  };
  return is_sign_in_page({mark(0), mark(1)});
}

}  // namespace punchtally
