// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/sign_in_page.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "portal/page_scripts.h"

namespace punchtally {

// Judges from two marks, which a page script returns as one array, whether the current tab shows
// the sign-in page. Both checks share the reading and the judging, and differ in the script they
// run and in whether they wait.
bool is_sign_in_page(const SignInMarks& marks) { return marks.marker_in_title || marks.user_name_box_shown; }

namespace {

nlohmann::json read_marks(webdriver::Session& driver, std::string_view script) {
  return driver.execute_script(script, nlohmann::json::array({LOGIN_TITLE_MARKER, USERNAME_BOX}));
}

bool marks_sign_in_page(const nlohmann::json& marks) {
  const auto mark = [&marks](std::size_t index) {
    // The size is tested before indexing, so a reply that is short or no array counts as marks not
    // shown.
    return marks.is_array() && marks.size() > index && marks[index] == true;
  };
  return is_sign_in_page({mark(0), mark(1)});
}

}  // namespace

bool shows_sign_in_page(webdriver::Session& driver) {
  return marks_sign_in_page(read_marks(driver, page_scripts::SIGN_IN_MARKS));
}

bool shows_sign_in_page_once_it_has_a_body(const webdriver::Waiter& waiter, const std::string& what) {
  return waiter.until(
      [](webdriver::Session& driver) -> std::optional<bool> {
        const nlohmann::json marks = read_marks(driver, page_scripts::SIGN_IN_MARKS_OF_BODY);
        // Null means no body yet and keeps the waiter looking; false is already an answer and ends
        // the wait.
        if (marks.is_null()) return std::nullopt;
        return marks_sign_in_page(marks);
      },
      what);
}

}  // namespace punchtally
