/*
 * Asks a page script for either sign-in mark; an answer other than JSON true counts as no.
 */
#include "portal/sign_in_page.h"

#include <nlohmann/json.hpp>

#include "portal/page_scripts.h"

namespace punchtally {

bool shows_sign_in_page(webdriver::Session& driver) {
  return driver.execute_script(page_scripts::SHOWS_SIGN_IN_PAGE,
                               nlohmann::json::array({LOGIN_TITLE_MARKER, USERNAME_BOX})) == true;
}

}  // namespace punchtally
