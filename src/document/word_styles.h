// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace punchtally {

// The id of the style of the given type ("paragraph", "table") whose name is
// name in a styles part, as documents refer to styles by id. Raises
// ValueError when the part holds no such style.
std::string style_id(const pugi::xml_document& styles, std::string_view type, std::string_view name);

}  // namespace punchtally
