// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/covered_click.h"

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "portal/page_scripts.h"
#include "portal/portal_words.h"
#include "webdriver/errors.h"

namespace punchtally {
namespace {

// Names the layer over the element in the log, with what the tool does
// instead of the click.
void name_the_layer(webdriver::Session& driver, const webdriver::Element& covered, std::string_view instead,
                    const PortalNarration& narration) {
  const nlohmann::json cover =
      driver.execute_script(page_scripts::DESCRIBE_COVER, nlohmann::json::array({covered.to_json()}));
  std::string line = "A layer covers the page";
  if (cover.is_string() && !cover.get_ref<const std::string&>().empty()) {
    line += ": " + quoted_words(cover.get<std::string>());
  }
  line += ". ";
  line += instead;
  narration.log(line);
}

// Clicks the element, or, when a layer intercepts the click, names the layer
// and runs `script` on the element instead.
void click_or_script(webdriver::Session& driver, const webdriver::Element& element, std::string_view script,
                     std::string_view instead, const PortalNarration& narration) {
  try {
    element.click();
  } catch (const webdriver::ElementClickInterceptedError&) {
    name_the_layer(driver, element, instead, narration);
    driver.execute_script(script, nlohmann::json::array({element.to_json()}));
  }
}

}  // namespace

void click_or_focus_beneath_layer(webdriver::Session& driver, const webdriver::Element& field,
                                  const PortalNarration& narration) {
  click_or_script(driver, field, page_scripts::FOCUS_ELEMENT, "Filling the field without clicking it.", narration);
}

void click_beneath_layer(webdriver::Session& driver, const webdriver::Element& button,
                         const PortalNarration& narration) {
  click_or_script(driver, button, page_scripts::CLICK_ELEMENT, "Pressing the button without clicking through it.",
                  narration);
}

}  // namespace punchtally
