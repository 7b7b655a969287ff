#include "date_field_scoring.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "report_characters.h"

namespace punchtally {
namespace {

std::string ascii_lower(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower_ascii);
  return lowered;
}

bool contains_any(std::string_view haystack, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [haystack](std::string_view word) { return haystack.find(word) != std::string_view::npos; });
}

// Outside ASCII, the common punctuation, symbol, space and emoji blocks
// separate words; every other character counts as a letter, so "é5/1/24" is
// not a date while "•5/1/24" is.
bool is_word_code_point(std::uint32_t cp) {
  if (cp < 0x80) {
    const char c = static_cast<char>(cp);
    return is_ascii_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  }
  struct Range {
    std::uint32_t first;
    std::uint32_t last;
  };
  static constexpr std::array<Range, 12> separators{{{0x80, 0xBF},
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
  return std::none_of(separators.begin(), separators.end(),
                      [cp](const Range& range) { return cp >= range.first && cp <= range.last; });
}

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the UTF-8 sequence that starts at `at`; malformed input gives a
// value that is no word character.
std::uint32_t code_point_at(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  std::uint32_t cp = 0;
  if (lead < 0x80) {
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07u;
  } else {
    return 0x80;
  }
  if (at + length > text.size()) {
    return 0x80;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!is_continuation(byte)) {
      return 0x80;
    }
    cp = (cp << 6) | (byte & 0x3Fu);
  }
  return cp;
}

bool word_character_before(std::string_view text, std::size_t at) {
  if (at == 0) {
    return false;
  }
  std::size_t start = at - 1;
  while (start > 0 && at - start < 4 && is_continuation(static_cast<unsigned char>(text[start]))) {
    --start;
  }
  return is_word_code_point(code_point_at(text, start));
}

bool word_character_at(std::string_view text, std::size_t at) {
  return at < text.size() && is_word_code_point(code_point_at(text, at));
}

// Length of the run of ASCII digits at `at`, counted up to `limit + 1` so that
// a run longer than the limit shows as such without scanning it all.
std::size_t digit_run(std::string_view text, std::size_t at, std::size_t limit) {
  std::size_t length = 0;
  while (at + length < text.size() && length <= limit && is_ascii_digit(text[at + length])) {
    ++length;
  }
  return length;
}

bool is_date_separator(std::string_view text, std::size_t at) {
  return at < text.size() && (text[at] == '/' || text[at] == '-');
}

// A date-shaped text starting exactly at `at`. Each digit group must be a
// whole run: a longer run cannot be shortened because a separator or a word
// boundary has to follow it.
bool date_shaped_at(std::string_view text, std::size_t at) {
  const std::size_t month = digit_run(text, at, 2);
  if (month < 1 || month > 2 || !is_date_separator(text, at + month)) {
    return false;
  }
  const std::size_t day_at = at + month + 1;
  const std::size_t day = digit_run(text, day_at, 2);
  if (day < 1 || day > 2 || !is_date_separator(text, day_at + day)) {
    return false;
  }
  const std::size_t year_at = day_at + day + 1;
  const std::size_t year = digit_run(text, year_at, 4);
  return year >= 2 && year <= 4 && !word_character_at(text, year_at + year);
}

}  // namespace

bool is_date_field_candidate(const InputDescriptor& input) {
  if (!input.visible || input.disabled || input.read_only) {
    return false;
  }
  const std::string type = ascii_lower(input.type);
  return type.empty() || type == "text" || type == "date" || type == "search";
}

std::string date_field_haystack(const InputDescriptor& input) {
  const std::array<const std::string*, 9> fields{&input.name,        &input.id,         &input.placeholder,
                                                 &input.aria_label,  &input.title,      &input.label_text,
                                                 &input.nearby_text, &input.class_name, &input.value};
  std::string haystack;
  for (const std::string* field : fields) {
    if (field != fields.front()) {
      haystack += ' ';
    }
    haystack += *field;
  }
  return ascii_lower(haystack);
}

bool contains_date_shaped_text(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (is_ascii_digit(text[at]) && !word_character_before(text, at) && date_shaped_at(text, at)) {
      return true;
    }
  }
  return false;
}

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
      candidates.push_back({position, score_date_field(date_field_haystack(inputs[position]))});
    }
  }
  return candidates;
}

std::optional<DateFieldChoice> choose_date_fields(const std::vector<DateFieldCandidate>& candidates) {
  std::vector<std::size_t> by_start(candidates.size());
  for (std::size_t i = 0; i < by_start.size(); ++i) {
    by_start[i] = i;
  }
  std::vector<std::size_t> by_end = by_start;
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
    if (candidates[i].scores.end > 0 && i != start) {
      end = i;
      break;
    }
  }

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

std::string input_candidate_log_line(const InputDescriptor& input, const DateFieldScores& scores) {
  return "Input candidate idx=" + std::to_string(input.idx) + " type=" + input.type + " name=" + input.name +
         " id=" + input.id + " placeholder=" + input.placeholder + " value=" + input.value +
         " label=" + input.label_text + " scores(start=" + std::to_string(scores.start) +
         ", end=" + std::to_string(scores.end) + ")";
}

}  // namespace punchtally
