// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace punchtally::stand_in {

// The names a query parameter takes, each with what it chooses.
template <typename Choice, std::size_t N>
using NameTable = std::array<std::pair<std::string_view, Choice>, N>;

// What `name` chooses in `names`, or nothing for a name it does not hold.
template <typename Choice, std::size_t N>
std::optional<Choice> look_up(const NameTable<Choice, N>& names, std::string_view name) {
  for (const auto& [known, choice] : names) {
    if (known == name) return choice;
  }
  return std::nullopt;
}

}  // namespace punchtally::stand_in
