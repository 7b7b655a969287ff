// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webdriver/element_reference.h"

#include <string>

#include "webdriver/errors.h"

namespace punchtally::webdriver {

// Turns reply values into Element objects that share the given session. elements_from passes each
// array item through element_from, so one malformed item fails the whole list, while an empty
// array gives an empty vector.
Element element_from(std::shared_ptr<Session> session, const nlohmann::json& value) {
  const std::string key(ELEMENT_KEY);
  // The order matters: at() throws the JSON library's own exception on a non-object or a missing
  // key.
  if (!value.is_object() || !value.contains(key) || !value.at(key).is_string()) {
    throw UnexpectedReplyError("Expected an element reference, got " + value.dump().substr(0, 200));
  }
  return Element(std::move(session), value.at(key).get<std::string>());
}

std::vector<Element> elements_from(const std::shared_ptr<Session>& session, const nlohmann::json& value) {
  if (!value.is_array()) {
    throw UnexpectedReplyError("Expected a list of element references, got " + value.dump().substr(0, 200));
  }
  std::vector<Element> elements;
  elements.reserve(value.size());
  for (const nlohmann::json& item : value) {
    elements.push_back(element_from(session, item));
  }
  return elements;
}

}  // namespace punchtally::webdriver
