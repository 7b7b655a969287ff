// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/element.h"

#include "webdriver/command_table.h"
#include "webdriver/element_reference.h"
#include "webdriver/errors.h"
#include "webdriver/locator_strategy.h"
#include "webdriver/session.h"

namespace punchtally::webdriver {

namespace {

// Turns each operation on a page element into one session command that carries the element's id,
// then checks or converts what comes back. Flag replies pass through reply_flag, which raises
// UnexpectedReplyError for anything but a JSON boolean. Element replies go through element_from or
// elements_from, which give the new elements the same shared session.
bool reply_flag(const nlohmann::json& value, const ElementEndpoint& command) {
  if (!value.is_boolean()) {
    throw UnexpectedReplyError(std::string(command.name) + " did not answer with true or false");
  }
  return value.get<bool>();
}

}  // namespace

Element::Element(std::shared_ptr<Session> session, std::string id) : session_(std::move(session)), id_(std::move(id)) {}

// The nested braces make a JSON object, not an array, because the inner pair starts with a string:
// id "e1" gives one member, ELEMENT_KEY with the value "e1".
nlohmann::json Element::to_json() const { return {{std::string(ELEMENT_KEY), id_}}; }

void Element::click() const { session_->command(ELEMENT_CLICK, id_); }

void Element::clear() const { session_->command(ELEMENT_CLEAR, id_); }

void Element::send_keys(std::string_view text) const { session_->command(ELEMENT_SEND_KEYS, id_, {{"text", text}}); }

std::string Element::text() const {
  const nlohmann::json value = session_->command(GET_ELEMENT_TEXT, id_);
  // Unlike the flags, a reply of the wrong type, null included, counts as empty text and raises
  // nothing.
  return value.is_string() ? value.get<std::string>() : std::string();
}

bool Element::is_displayed() const {
  return reply_flag(session_->command(IS_ELEMENT_DISPLAYED, id_), IS_ELEMENT_DISPLAYED);
}

bool Element::is_enabled() const { return reply_flag(session_->command(IS_ELEMENT_ENABLED, id_), IS_ELEMENT_ENABLED); }

Element Element::find_element(const Locator& locator) const {
  return element_from(session_, session_->command(FIND_ELEMENT_FROM_ELEMENT, id_, locator_strategy(locator)));
}

std::vector<Element> Element::find_elements(const Locator& locator) const {
  return elements_from(session_, session_->command(FIND_ELEMENTS_FROM_ELEMENT, id_, locator_strategy(locator)));
}

}  // namespace punchtally::webdriver
