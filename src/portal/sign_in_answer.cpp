// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/sign_in_answer.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "portal/page_scripts.h"
#include "portal/sign_in_page.h"

namespace punchtally {

// Turns the page script's JSON reply into a SignInAnswer, and words a wait for people to read. The
// reply is tested for being an object before a field is looked up, so any other reply asks for no
// code, and `asks` is set only when the page gave a string.
SignInAnswer read_sign_in_answer(webdriver::Session& driver) {
  const nlohmann::json page = driver.execute_script(page_scripts::READ_SIGN_IN_ANSWER,
                                                    nlohmann::json::array({std::string(LOGIN_TITLE_MARKER)}));
  const bool code = page.is_object() && page.value("code", false) == true;
  std::optional<std::string> asks;
  if (page.is_object() && page.contains("asks") && page.at("asks").is_string()) {
    asks = page.at("asks").get<std::string>();
  }
  return {page_scripts::text_at(page, "url"), page_scripts::text_at(page, "title"), code,
          page_scripts::text_at(page, "message"), std::move(asks)};
}

// Minutes are used only when they come out whole: 60 gives "1 minute", 90 stays "90 seconds".
std::string wait_text(std::chrono::seconds wait) {
  const auto count = wait.count();
  if (count % 60 != 0) return std::to_string(count) + (count == 1 ? " second" : " seconds");
  return std::to_string(count / 60) + (count == 60 ? " minute" : " minutes");
}

}  // namespace punchtally
