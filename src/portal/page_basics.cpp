// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/page_basics.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "portal/page_scripts.h"
#include "webdriver/expected_conditions.h"
#include "webdriver/locator.h"

namespace punchtally {

// Reads facts about the current tab through page scripts, either at once or after waiting for a
// body. Address and title come from a single script, so a navigation between two commands cannot
// pair one page's address with another's title.
AddressAndTitle address_and_title(webdriver::Session& driver) {
  const nlohmann::json page = driver.execute_script(page_scripts::READ_ADDRESS_AND_TITLE);
  return {page_scripts::text_at(page, "url"), page_scripts::text_at(page, "title")};
}

void wait_for_body(const webdriver::Waiter& waiter, const std::string& what) {
  waiter.until(webdriver::conditions::presence_of_element_located(webdriver::by_tag_name("body")), what);
}

AddressAndTitle wait_for_body_then_address_and_title(const webdriver::Waiter& waiter, const std::string& what) {
  return waiter.until(
      [](webdriver::Session& driver) -> std::optional<AddressAndTitle> {
        const nlohmann::json page = driver.execute_script(page_scripts::READ_ADDRESS_AND_TITLE_OF_BODY);
        // Anything but an object means that there is no body yet; the empty result makes the
        // waiter try again until its time runs out.
        if (!page.is_object()) return std::nullopt;
        return AddressAndTitle{page_scripts::text_at(page, "url"), page_scripts::text_at(page, "title")};
      },
      what);
}

}  // namespace punchtally
