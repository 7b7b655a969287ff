#include "webdriver/element.h"

#include "webdriver/element_reference.h"
#include "webdriver/errors.h"
#include "webdriver/locator_strategy.h"
#include "webdriver/session.h"

namespace punchtally::webdriver {

namespace {

bool reply_flag(const nlohmann::json& value, std::string_view command) {
  if (!value.is_boolean()) {
    throw WebDriverError("unexpected reply", std::string(command) + " did not answer with true or false");
  }
  return value.get<bool>();
}

}  // namespace

Element::Element(std::shared_ptr<Session> session, std::string id) : session_(std::move(session)), id_(std::move(id)) {}

nlohmann::json Element::to_json() const { return {{std::string(ELEMENT_KEY), id_}}; }

void Element::click() const { session_->command("Element Click", nullptr, {id_}); }

void Element::clear() const { session_->command("Element Clear", nullptr, {id_}); }

void Element::send_keys(std::string_view text) const {
  session_->command("Element Send Keys", {{"text", text}}, {id_});
}

std::string Element::text() const {
  const nlohmann::json value = session_->command("Get Element Text", nullptr, {id_});
  return value.is_string() ? value.get<std::string>() : std::string();
}

bool Element::is_displayed() const {
  return reply_flag(session_->command("Is Element Displayed", nullptr, {id_}), "Is Element Displayed");
}

bool Element::is_enabled() const {
  return reply_flag(session_->command("Is Element Enabled", nullptr, {id_}), "Is Element Enabled");
}

Element Element::find_element(const Locator& locator) const {
  return element_from(session_, session_->command("Find Element From Element", locator_strategy(locator), {id_}));
}

std::vector<Element> Element::find_elements(const Locator& locator) const {
  return elements_from(session_, session_->command("Find Elements From Element", locator_strategy(locator), {id_}));
}

}  // namespace punchtally::webdriver
