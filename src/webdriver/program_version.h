// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace punchtally::webdriver {

// The first line that `program --version` writes ("Chromium 156.0.8078.149
// built on …"), or nullopt when it cannot be run or says nothing in time.
std::optional<std::string> program_version(const std::string& program);

// The major release of a version line: the number before the first '.' of
// its first dotted number ("ChromeDriver 156.0.8078.149 (…)" gives 156).
std::optional<int> major_release(std::string_view version_line);

// When a session could not be created, the likely reason in words a user can
// act on if the browser and the driver service come from different releases;
// nullopt when their releases match or cannot be read.
std::optional<std::string> release_mismatch(const std::string& browser, const std::string& driver);

}  // namespace punchtally::webdriver
