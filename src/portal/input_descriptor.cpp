// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/input_descriptor.h"

#include <nlohmann/json.hpp>

#include "portal/portal_error.h"

namespace punchtally {
namespace {

// Turns the page script's JSON into descriptors, checking the type of each value before reading
// it. The list reader passes each item to the single reader, which takes texts and flags through
// two helpers. One malformed item ends the whole scan with PortalError, so a caller never gets a
// partial list.
std::string text_field(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) {
    return {};
  }
  if (!found->is_string()) {
    throw PortalError(std::string("Input description field '") + key + "' is not text.");
  }
  return found->get<std::string>();
}

// A missing or null flag is false. An input without "visible" therefore counts as hidden and is no
// candidate for a date field.
bool flag_field(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) {
    return false;
  }
  if (!found->is_boolean()) {
    throw PortalError(std::string("Input description field '") + key + "' is not a flag.");
  }
  return found->get<bool>();
}

}  // namespace

InputDescriptor input_descriptor_from_json(const nlohmann::json& value) {
  if (!value.is_object()) {
    throw PortalError("Input description is not an object.");
  }
  // The one key that must be present. A number with a fraction part, even 1.0, is refused. Keys
  // not read here, such as "element", are ignored.
  const auto idx = value.find("idx");
  if (idx == value.end() || !idx->is_number_integer()) {
    throw PortalError("Input description has no whole-number 'idx'.");
  }
  InputDescriptor descriptor;
  descriptor.idx = idx->get<long long>();
  descriptor.tag = text_field(value, "tag");
  descriptor.type = text_field(value, "type");
  descriptor.name = text_field(value, "name");
  descriptor.id = text_field(value, "id");
  descriptor.placeholder = text_field(value, "placeholder");
  descriptor.aria_label = text_field(value, "ariaLabel");
  descriptor.title = text_field(value, "title");
  descriptor.value = text_field(value, "value");
  descriptor.class_name = text_field(value, "className");
  descriptor.read_only = flag_field(value, "readOnly");
  descriptor.disabled = flag_field(value, "disabled");
  descriptor.visible = flag_field(value, "visible");
  descriptor.nearby_text = text_field(value, "nearbyText");
  descriptor.label_text = text_field(value, "labelText");
  return descriptor;
}

std::vector<InputDescriptor> input_descriptors_from_json(const nlohmann::json& value) {
  if (!value.is_array()) {
    throw PortalError("Input scan did not return a list.");
  }
  std::vector<InputDescriptor> descriptors;
  descriptors.reserve(value.size());
  for (const auto& item : value) {
    // Keeps the order and skips nothing, so a place in the result is the same place in the JSON
    // array; the criteria page relies on this to find the element of a chosen descriptor.
    descriptors.push_back(input_descriptor_from_json(item));
  }
  return descriptors;
}

}  // namespace punchtally
