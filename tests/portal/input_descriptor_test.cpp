// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/input_descriptor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace punchtally {
namespace {

// Checks how JSON objects become input descriptors: wire keys in camel case fill the matching
// fields, optional fields may be absent or null, and wrongly typed values are refused with an
// exception.
TEST(InputDescriptorJson, ReadsEveryWireKey) {
  // Every string value differs, so two text keys swapped in the reader would fail here.
  const auto json = nlohmann::json::parse(R"({
    "idx": 3, "tag": "input", "type": "text", "name": "n", "id": "i", "placeholder": "p",
    "ariaLabel": "a", "title": "t", "value": "v", "className": "c", "readOnly": true,
    "disabled": true, "visible": true, "nearbyText": "x | y", "labelText": "l"})");
  const InputDescriptor d = input_descriptor_from_json(json);
  EXPECT_EQ(d.idx, 3);
  EXPECT_EQ(d.tag, "input");
  EXPECT_EQ(d.type, "text");
  EXPECT_EQ(d.name, "n");
  EXPECT_EQ(d.id, "i");
  EXPECT_EQ(d.placeholder, "p");
  EXPECT_EQ(d.aria_label, "a");
  EXPECT_EQ(d.title, "t");
  EXPECT_EQ(d.value, "v");
  EXPECT_EQ(d.class_name, "c");
  EXPECT_TRUE(d.read_only);
  EXPECT_TRUE(d.disabled);
  EXPECT_TRUE(d.visible);
  EXPECT_EQ(d.nearby_text, "x | y");
  EXPECT_EQ(d.label_text, "l");
}

TEST(InputDescriptorJson, MissingOrNullFieldsAreEmpty) {
  // Covers both ways to be empty: name is null, while labelText and visible are absent. Only idx
  // is given a value.
  const InputDescriptor d = input_descriptor_from_json(nlohmann::json::parse(R"({"idx": 0, "name": null})"));
  EXPECT_EQ(d.name, "");
  EXPECT_EQ(d.label_text, "");
  EXPECT_FALSE(d.visible);
}

TEST(InputDescriptorJson, RefusesMalformedInput) {
  // Each text is valid JSON, so the parse succeeds and the refusal comes from the reader: wrong
  // container, idx missing, a string or fractional, then a wrongly typed name and visible.
  const char* malformed[] = {
      R"([])",
      R"({})",
      R"({"idx": "0"})",
      R"({"idx": 1.5})",
      R"({"idx": 0, "name": 5})",
      R"({"idx": 0, "visible": "yes"})",
  };
  for (const char* text : malformed) {
    // The library's own exceptions do not derive from std::runtime_error, so one escaping the
    // reader would fail this check.
    EXPECT_THROW(input_descriptor_from_json(nlohmann::json::parse(text)), std::runtime_error) << text;
  }
  // A lone object that would do as one descriptor is still refused where a list is expected.
  EXPECT_THROW(input_descriptors_from_json(nlohmann::json::parse(R"({"idx": 0})")), std::runtime_error);
  EXPECT_EQ(input_descriptors_from_json(nlohmann::json::parse(R"([{"idx": 0}, {"idx": 1}])")).at(1).idx, 1);
}

}  // namespace
}  // namespace punchtally
