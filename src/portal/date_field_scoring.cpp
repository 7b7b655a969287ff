// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/date_field_scoring.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "text/ascii.h"
#include "text/month_day_year.h"
#include "text/utf8.h"

namespace punchtally {
namespace {

// Month, '/' or '-', day, '/' or '-', a year of two to four digits.
constexpr MonthDayYearForm DATE_SHAPE_FORM{"/-", {1, 2, 0, 99}, {1, 2, 0, 99}, {2, 4, 0, 9999}};

// Matches plain substrings with no word boundaries, so "end" is also found in "calendar". The
// words are in small letters, so the haystack must be lowered before it gets here.
bool contains_any(std::string_view haystack, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [haystack](std::string_view word) { return haystack.find(word) != std::string_view::npos; });
}

// Outside ASCII, the common punctuation, symbol, space and emoji blocks
// separate words; every other character counts as a letter, so "é5/1/24" is
// not a date while "•5/1/24" is.
bool is_word_code_point(std::uint32_t cp) {
  // ASCII is settled here, so the table below needs only the ranges from 0x80 up.
  if (cp < 0x80) {
    const char c = static_cast<char>(cp);
    return is_ascii_digit(c) || is_ascii_letter(c) || c == '_';
  }
  struct Range {
    std::uint32_t first;
    std::uint32_t last;
  };
  // Both ends of a range are included. "•" is 0x2022 and falls in 0x2000-0x2BFF, so it separates;
  // "é" is 0xE9 and falls in none, so it is a letter. The signs 0xD7 and 0xF7 have entries of
  // their own because they lie among accented letters. The full-width digits 0xFF10-0xFF19 are
  // left between two ranges and so count as word characters.
  static constexpr std::array<Range, 12> SEPARATORS{{{0x80, 0xBF},
                                                     {0xD7, 0xD7},
                                                     {0xF7, 0xF7},
                                                     {0x2000, 0x2BFF},
                                                     {0x3000, 0x303F},
                                                     {0xFE30, 0xFE4F},
                                                     {0xFF00, 0xFF0F},
                                                     {0xFF1A, 0xFF20},
                                                     {0xFF3B, 0xFF40},
                                                     {0xFF5B, 0xFF65},
                                                     {0xFFF0, 0xFFFF},
                                                     {0x1F000, 0x1FAFF}}};
  return std::none_of(SEPARATORS.begin(), SEPARATORS.end(),
                      [cp](const Range& range) { return cp >= range.first && cp <= range.last; });
}

// Malformed UTF-8 counts as no word character.
bool word_character_before(std::string_view text, std::size_t at) {
  const std::optional<Utf8Character> character = utf8_character_before(text, at);
  return character && is_word_code_point(character->code_point);
}

bool word_character_at(std::string_view text, std::size_t at) {
  const std::optional<Utf8Character> character = utf8_character_at(text, at);
  return character && is_word_code_point(character->code_point);
}

// A date-shaped text starting exactly at `at`. Each digit group must be a
// whole run: a longer run cannot be shortened because a separator or a word
// boundary has to follow it.
bool date_shaped_at(std::string_view text, std::size_t at) {
  const MonthDayYearReading reading = read_month_day_year(text.substr(at), DATE_SHAPE_FORM);
  // The length counts from `at`, so the sum is the place just after the date. "1/5/2024x" is
  // refused there because of the "x".
  return reading.date && !word_character_at(text, at + reading.date->length);
}

}  // namespace

bool is_date_field_candidate(const InputDescriptor& input) {
  if (!input.visible || input.disabled || input.read_only) {
    return false;
  }
  const std::string type = lower_ascii(input.type);
  return type.empty() || type == "text" || type == "date" || type == "search";
}

std::string date_field_haystack(const InputDescriptor& input) {
  const std::array<const std::string*, 9> fields{&input.name,        &input.id,         &input.placeholder,
                                                 &input.aria_label,  &input.title,      &input.label_text,
                                                 &input.nearby_text, &input.class_name, &input.value};
  std::string haystack;
  for (const std::string* field : fields) {
    // Compares addresses, not texts, so a field with the same text as the name still gets its
    // space. The spaces keep neighbouring fields from running together into a false word, and they
    // let an id that is just "to" match " to " in the scoring.
    if (field != fields.front()) {
      haystack += ' ';
    }
    haystack += *field;
  }
  return lower_ascii(haystack);
}

bool contains_date_shaped_text(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    // In "12/5/2024" only the "1" can start a date, as the "2" has a word character before it. A
    // year-first value such as "2024-01-05" does not match: its first group is too long, and
    // "01-05" has no year.
    if (is_ascii_digit(text[at]) && !word_character_before(text, at) && date_shaped_at(text, at)) {
      return true;
    }
  }
  return false;
}

// Expects the lowered text of date_field_haystack. Each group of words counts once, however many
// of them occur. "startdate mm/dd/yyyy 5/1/2024" gets 2 for the date words, 8 for "start" and 3
// for the date shape: start 13, end 5. The marks that raise both scores add up to 6 at most, so a
// field with a start or end word always beats one without it; new weights should keep that gap.
DateFieldScores score_date_field(std::string_view haystack) {
  DateFieldScores scores;
  if (contains_any(haystack, {"date", "mm", "dd", "yyyy", "yy", "/", "-"})) {
    scores.start += 2;
    scores.end += 2;
  }
  if (contains_any(haystack, {"start", "from", "begin"})) {
    scores.start += 8;
  }
  if (contains_any(haystack, {"end", " to ", "to date", "thru", "through"})) {
    scores.end += 8;
  }
  if (contains_any(haystack, {"report", "punch", "labor"})) {
    scores.start += 1;
    scores.end += 1;
  }
  if (contains_date_shaped_text(haystack)) {
    scores.start += 3;
    scores.end += 3;
  }
  return scores;
}

std::vector<DateFieldCandidate> score_date_field_candidates(const std::vector<InputDescriptor>& inputs) {
  std::vector<DateFieldCandidate> candidates;
  for (std::size_t position = 0; position < inputs.size(); ++position) {
    if (is_date_field_candidate(inputs[position])) {
      // Keeps the place in the full list, since skipped inputs shift the candidates. If input 0 is
      // hidden, inputs 1 and 2 become candidates 0 and 1 with positions 1 and 2, and the criteria
      // page needs those positions to fetch the elements.
      candidates.push_back({position, score_date_field(date_field_haystack(inputs[position]))});
    }
  }
  return candidates;
}

// Ranks the candidates once for each role, takes the start first and then the best end that is
// another field. Scores of (2,2) and (2,2) give start 0 and end 1. A single candidate gives
// nothing, even with high scores.
std::optional<DateFieldChoice> choose_date_fields(const std::vector<DateFieldCandidate>& candidates) {
  std::vector<std::size_t> by_start(candidates.size());
  for (std::size_t i = 0; i < by_start.size(); ++i) {
    by_start[i] = i;
  }
  std::vector<std::size_t> by_end = by_start;
  // The sort must be stable: candidates with equal scores then stay in document order, and the
  // earlier field wins.
  std::stable_sort(by_start.begin(), by_start.end(), [&candidates](std::size_t a, std::size_t b) {
    return candidates[a].scores.start > candidates[b].scores.start;
  });
  std::stable_sort(by_end.begin(), by_end.end(), [&candidates](std::size_t a, std::size_t b) {
    return candidates[a].scores.end > candidates[b].scores.end;
  });

  std::optional<std::size_t> start;
  for (std::size_t i : by_start) {
    if (candidates[i].scores.start > 0) {
      start = i;
      break;
    }
  }
  std::optional<std::size_t> end;
  for (std::size_t i : by_end) {
    // While no start was found, `start` is empty and differs from every index, so this test then
    // excludes no candidate.
    if (candidates[i].scores.end > 0 && i != start) {
      end = i;
      break;
    }
  }

  // Reached when a role found no candidate with a score above zero; the scores no longer matter
  // here. Two candidates with no score at all become start 0 and end 1. If only an end was found,
  // at 0, the start becomes 1, so the two never coincide.
  if ((!start || !end) && candidates.size() >= 2) {
    // Filling in follows document order, so two unmarked fields read as
    // start then end.
    if (!start) {
      start = (end == std::size_t{0}) ? 1 : 0;
    }
    if (!end) {
      end = (start == std::size_t{0}) ? 1 : 0;
    }
  }
  if (!start || !end) {
    return std::nullopt;
  }
  return DateFieldChoice{*start, *end};
}

// The ARIA label, title, class name and nearby text are left out although they count in the
// scores, so a score can be higher than the line explains.
std::string input_candidate_log_line(const InputDescriptor& input, const DateFieldScores& scores) {
  return "Input candidate idx=" + std::to_string(input.idx) + " type=" + input.type + " name=" + input.name +
         " id=" + input.id + " placeholder=" + input.placeholder + " value=" + input.value +
         " label=" + input.label_text + " scores(start=" + std::to_string(scores.start) +
         ", end=" + std::to_string(scores.end) + ")";
}

}  // namespace punchtally
