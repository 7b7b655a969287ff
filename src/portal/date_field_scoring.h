// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "portal/input_descriptor.h"

namespace punchtally {

// How strongly an input looks like the report's start and end date field.
struct DateFieldScores {
  int start = 0;
  int end = 0;
  friend bool operator==(const DateFieldScores&, const DateFieldScores&) = default;
};

// One usable input with its scores; `position` is its place in the scanned list.
struct DateFieldCandidate {
  std::size_t position = 0;
  DateFieldScores scores;
};

// The chosen start and end fields, as places in the candidate list; never equal.
struct DateFieldChoice {
  std::size_t start = 0;
  std::size_t end = 0;
  friend bool operator==(const DateFieldChoice&, const DateFieldChoice&) = default;
};

// A visible, enabled, writable input of type date, text or search (an empty
// type counts as text).
bool is_date_field_candidate(const InputDescriptor& input);

// The nine describing fields joined by single spaces, in small letters.
std::string date_field_haystack(const InputDescriptor& input);

// Whether the text holds, between word boundaries, a date such as 1/5/2024 or
// 01-05-24: 1-2 digits, '/' or '-', 1-2 digits, '/' or '-', 2-4 digits.
bool contains_date_shaped_text(std::string_view text);

DateFieldScores score_date_field(std::string_view haystack);

// The candidates of the scanned list, scored, in document order.
std::vector<DateFieldCandidate> score_date_field_candidates(const std::vector<InputDescriptor>& inputs);

// Picks the start and end field from the scored candidates, or nothing when no
// pair can be made.
std::optional<DateFieldChoice> choose_date_fields(const std::vector<DateFieldCandidate>& candidates);

// The narration line that shows one candidate's fields and scores.
std::string input_candidate_log_line(const InputDescriptor& input, const DateFieldScores& scores);

}  // namespace punchtally
