// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace punchtally::stand_in {

// Page variants, chosen per request by the query string so that one running
// server serves every test. An empty value names the default variant.

enum class LoginVariant { Next, Continue, SignInStep, OnePage, HiddenNext, NoUserBox, Remembered };
enum class FieldsVariant { Label, Placeholder, Nearby, Decoys, None, Prefilled, DateInputs, DateAndText };
enum class SubmitVariant { Form, NearbyButton, PageButton, HiddenFirst, CapsViewReport, EnterOnly, Nothing };
// The step after the password: none, or a page asking for a verification
// code, known to the tool by one means each (code_step_page.h).
enum class CodeVariant { None, OneTimeCode, Label, Placeholder, Nearby };
enum class ResultMode { SameTab, NewTab, CloseTab, Delay, NoHeader, NarrowNoBreakSpace, Table, NewTabTable };

struct ResultVariant {
  ResultMode mode = ResultMode::SameTab;
  int delay_ms = 0;  // only for ResultMode::Delay
};

// Each returns nothing for a name that is no variant of its kind.
std::optional<LoginVariant> parse_login_variant(std::string_view name);
std::optional<FieldsVariant> parse_fields_variant(std::string_view name);
std::optional<SubmitVariant> parse_submit_variant(std::string_view name);
std::optional<ResultVariant> parse_result_variant(std::string_view name);
std::optional<CodeVariant> parse_code_variant(std::string_view name);

}  // namespace punchtally::stand_in
