// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "document/package_part.h"

namespace punchtally {

// Names of the template's parts that the document model edits.
inline constexpr const char* DOCUMENT_PART = "word/document.xml";
inline constexpr const char* STYLES_PART = "word/styles.xml";
inline constexpr const char* CORE_PROPERTIES_PART = "docProps/core.xml";

// The built-in template of a new word-processing document: an empty body on
// US Letter pages with 1-inch margins, the "Normal", "heading 1" and "Table
// Grid" styles, and core properties whose creator is "ROSNET Punchtally".
const std::vector<PackagePart>& default_template();

}  // namespace punchtally
