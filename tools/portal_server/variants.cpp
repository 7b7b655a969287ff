// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variants.h"

#include <array>
#include <charconv>
#include <utility>

namespace punchtally::stand_in {
namespace {

// Turns query values into variants by exact, case-sensitive comparison with small constant tables,
// one per kind of variant. Each parser hands its table to this search, which returns the first
// match or nothing. Result variants alone have a second path, for names that carry a delay in
// milliseconds.
template <typename Variant, std::size_t N>
std::optional<Variant> look_up(const std::array<std::pair<std::string_view, Variant>, N>& names,
                               std::string_view name) {
  for (const auto& [known, variant] : names) {
    if (known == name) return variant;
  }
  return std::nullopt;
}

// The longest delay accepted keeps a mistyped query from parking a test for hours.
constexpr int MAX_DELAY_MS = 120'000;

}  // namespace

std::optional<LoginVariant> parse_login_variant(std::string_view name) {
  // The empty name and "next" share a variant, so leaving the value out equals asking for the
  // default. The array size must follow the number of entries when one is added.
  static constexpr std::array<std::pair<std::string_view, LoginVariant>, 8> NAMES{{
      {"", LoginVariant::Next},
      {"next", LoginVariant::Next},
      {"continue", LoginVariant::Continue},
      {"signin-step", LoginVariant::SignInStep},
      {"one-page", LoginVariant::OnePage},
      {"hidden-next", LoginVariant::HiddenNext},
      {"no-user-box", LoginVariant::NoUserBox},
      {"remembered", LoginVariant::Remembered},
  }};
  return look_up(NAMES, name);
}

std::optional<FieldsVariant> parse_fields_variant(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, FieldsVariant>, 9> NAMES{{
      {"", FieldsVariant::Label},
      {"label", FieldsVariant::Label},
      {"placeholder", FieldsVariant::Placeholder},
      {"nearby", FieldsVariant::Nearby},
      {"decoys", FieldsVariant::Decoys},
      {"none", FieldsVariant::None},
      {"prefilled", FieldsVariant::Prefilled},
      {"date-inputs", FieldsVariant::DateInputs},
      {"date-and-text", FieldsVariant::DateAndText},
  }};
  return look_up(NAMES, name);
}

std::optional<SubmitVariant> parse_submit_variant(std::string_view name) {
  // "nothing" is a variant of its own, distinct from the empty optional that an unknown name
  // gives.
  static constexpr std::array<std::pair<std::string_view, SubmitVariant>, 8> NAMES{{
      {"", SubmitVariant::Form},
      {"form", SubmitVariant::Form},
      {"nearby-button", SubmitVariant::NearbyButton},
      {"page-button", SubmitVariant::PageButton},
      {"hidden-first", SubmitVariant::HiddenFirst},
      {"caps-view-report", SubmitVariant::CapsViewReport},
      {"enter-only", SubmitVariant::EnterOnly},
      {"nothing", SubmitVariant::Nothing},
  }};
  return look_up(NAMES, name);
}

std::optional<ResultVariant> parse_result_variant(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, ResultMode>, 8> NAMES{{
      {"", ResultMode::SameTab},
      {"same-tab", ResultMode::SameTab},
      {"new-tab", ResultMode::NewTab},
      {"close-tab", ResultMode::CloseTab},
      {"no-header", ResultMode::NoHeader},
      {"narrow-nbsp", ResultMode::NarrowNoBreakSpace},
      {"table", ResultMode::Table},
      {"new-tab-table", ResultMode::NewTabTable},
  }};
  // The table holds bare modes, so a match gets a delay of 0. Delay isn't in the table and can be
  // reached only through the prefix below.
  if (auto mode = look_up(NAMES, name)) return ResultVariant{*mode, 0};

  constexpr std::string_view DELAY_PREFIX = "delay-";
  if (!name.starts_with(DELAY_PREFIX)) return std::nullopt;
  const std::string_view digits = name.substr(DELAY_PREFIX.size());
  int delay_ms = 0;
  // Parses without exceptions or locale and reports where it stopped, which the check below needs
  // to spot trailing text.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), delay_ms);
  // The whole remainder must be a number from 0 to MAX_DELAY_MS. "delay-250" gives 250 and
  // "delay-120000" is still accepted; "delay-" has no digits, "delay-5s" stops before the end,
  // "delay--5" is negative, and a number too large for int sets the error, so all four are
  // refused.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || delay_ms < 0 ||
      delay_ms > MAX_DELAY_MS) {
    return std::nullopt;
  }
  return ResultVariant{ResultMode::Delay, delay_ms};
}

std::optional<CodeVariant> parse_code_variant(std::string_view name) {
  // Only the empty name gives CodeVariant::None; the word "none" is refused here, though it is a
  // valid fields variant.
  static constexpr std::array<std::pair<std::string_view, CodeVariant>, 5> NAMES{{
      {"", CodeVariant::None},
      {"one-time-code", CodeVariant::OneTimeCode},
      {"label", CodeVariant::Label},
      {"placeholder", CodeVariant::Placeholder},
      {"nearby", CodeVariant::Nearby},
  }};
  return look_up(NAMES, name);
}

}  // namespace punchtally::stand_in
