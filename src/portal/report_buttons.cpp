// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/report_buttons.h"

#include <string_view>

namespace punchtally {
namespace {

// The folding turns only the capitals of the keyword letters into small ones;
// every other capital (O among them) keeps its case, so a "VIEW REPORT"
// button fails the "view report" test and is found by "view".
constexpr std::string_view FOLD_FROM = "RUNVIEWSEARCHAPPLYGENERATESUBMIT";
constexpr std::string_view FOLD_TO = "runviewsearchapplygeneratesubmit";

// What a candidate tests: the element's normalised text, its value attribute,
// or (with no keyword) that it is a submit input.
enum class Source { Text, Value, SubmitType };

struct Candidate {
  std::string_view element;
  Source source;
  std::string_view keyword;
};

std::string expression(std::string_view prefix, const Candidate& candidate) {
  std::string xpath(prefix);
  xpath += candidate.element;
  if (candidate.source == Source::SubmitType) {
    return xpath + "[@type='submit']";
  }
  xpath += "[contains(translate(";
  xpath += candidate.source == Source::Text ? "normalize-space(.)" : "@value";
  xpath += ",'";
  xpath += FOLD_FROM;
  xpath += "','";
  xpath += FOLD_TO;
  xpath += "'),'";
  xpath += candidate.keyword;
  return xpath + "')]";
}

template <std::size_t N>
std::vector<std::string> expressions(std::string_view prefix, const Candidate (&candidates)[N]) {
  std::vector<std::string> result;
  result.reserve(N);
  for (const Candidate& candidate : candidates) {
    result.push_back(expression(prefix, candidate));
  }
  return result;
}

constexpr Candidate NEARBY[] = {
    {"button", Source::Text, "run"},   {"button", Source::Text, "view report"}, {"button", Source::Text, "view"},
    {"input", Source::SubmitType, ""}, {"input", Source::Value, "run"},         {"input", Source::Value, "view"},
};

constexpr Candidate PAGE_WIDE[] = {
    {"button", Source::Text, "run"},   {"button", Source::Text, "view report"},
    {"button", Source::Text, "view"},  {"button", Source::Text, "search"},
    {"button", Source::Text, "apply"}, {"button", Source::Text, "generate"},
    {"input", Source::SubmitType, ""}, {"input", Source::Value, "run"},
    {"input", Source::Value, "view"},  {"input", Source::Value, "search"},
    {"a", Source::Text, "run"},
};

}  // namespace

const std::vector<std::string>& nearby_button_candidates() {
  static const std::vector<std::string> candidates = expressions(".//", NEARBY);
  return candidates;
}

const std::vector<std::string>& page_wide_button_candidates() {
  static const std::vector<std::string> candidates = expressions("//", PAGE_WIDE);
  return candidates;
}

}  // namespace punchtally
