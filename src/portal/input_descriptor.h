// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace punchtally {

// One input or text-area element of the current page, as the page script
// describes it. The JSON keys are the wire names given in the comments.
struct InputDescriptor {
  long long idx = 0;        // "idx"
  std::string tag;          // "tag"
  std::string type;         // "type"
  std::string name;         // "name"
  std::string id;           // "id"
  std::string placeholder;  // "placeholder"
  std::string aria_label;   // "ariaLabel"
  std::string title;        // "title"
  std::string value;        // "value"
  std::string class_name;   // "className"
  bool read_only = false;   // "readOnly"
  bool disabled = false;    // "disabled"
  bool visible = false;     // "visible"
  std::string nearby_text;  // "nearbyText"
  std::string label_text;   // "labelText"
};

// Reads one descriptor with checked access; a missing or null text key counts
// as empty text. Raises PortalError for a value of the wrong type.
InputDescriptor input_descriptor_from_json(const nlohmann::json& value);
std::vector<InputDescriptor> input_descriptors_from_json(const nlohmann::json& value);

}  // namespace punchtally
