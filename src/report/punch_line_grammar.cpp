// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/punch_line_grammar.h"

#include <algorithm>
#include <cstddef>

#include "text/ascii.h"
#include "text/punch_pieces.h"
#include "text/whitespace.h"

// A punch line is a head (name field, gap, job field, gap) and a tail (day
// field, clocks and hours). The tail's pieces are words of their own (a clock
// and a day field two each), read by the printed forms of the piece readers,
// so the tail has at most one reading and is read from the right, a word at a
// time. Only the head is ambiguous; the choices below pick, among the splits
// that cover the head, the one the report's preference order names: first
// comma, longest gap after it, shortest rest of the name, longest gap before
// the job, shortest job. Each choice is one scan, so a line is judged in time
// linear in its length.
//
// Positions are byte offsets. A whitespace character counts as one character
// whatever its encoding length; any other byte counts as one character. For
// valid UTF-8 this gives the same split as counting code points, because
// every choice that steps by one character steps over whitespace, or over a
// character whose exact length does not change the outcome.

namespace punchtally {

namespace {

constexpr std::size_t NPOS = std::string_view::npos;

std::size_t char_length_at(std::string_view s, std::size_t pos) {
  const std::size_t n = whitespace_at(s, pos);
  return n != 0 ? n : 1;
}

std::size_t char_length_before(std::string_view s, std::size_t end) {
  const std::size_t n = whitespace_before(s, end);
  return n != 0 ? n : 1;
}

std::size_t whitespace_run_start(std::string_view s, std::size_t end) {
  while (const std::size_t n = whitespace_before(s, end)) end -= n;
  return end;
}

std::size_t whitespace_run_end(std::string_view s, std::size_t pos) {
  while (const std::size_t n = whitespace_at(s, pos)) pos += n;
  return pos;
}

// Start of the gap that ends at end, or NPOS when no whitespace ends there.
std::size_t gap_start_before(std::string_view s, std::size_t end) {
  const std::size_t start = whitespace_run_start(s, end);
  return start == end ? NPOS : start;
}

// Start of the word (a run of characters that are not whitespace) that ends
// at end; end itself when whitespace or the text's start stands there.
std::size_t word_start_before(std::string_view s, std::size_t end) {
  std::size_t start = end;
  while (start > 0) {
    // ASCII above the blank is never white space, and is most of a word.
    const auto c = static_cast<unsigned char>(s[start - 1]);
    if ((c <= 0x20 || c >= 0x80) && whitespace_before(s, start) != 0) break;
    --start;
  }
  return start;
}

// Start of the piece that ends at end and spans the given number of words,
// each with a gap before it; NPOS when the line has no such words there.
std::size_t words_start_before(std::string_view s, std::size_t end, int words) {
  std::size_t start = end;
  for (int word = 0; word < words; ++word) {
    if (word > 0) start = gap_start_before(s, start);
    if (start == NPOS) return NPOS;
    const std::size_t word_start = word_start_before(s, start);
    if (word_start == start) return NPOS;
    start = word_start;
  }
  return gap_start_before(s, start) == NPOS ? NPOS : start;
}

// Start of the printed clock that ends at end, a gap standing before it: the
// clock and its meridiem are two words.
std::size_t clock_start_before(std::string_view s, std::size_t end) {
  const std::size_t start = words_start_before(s, end, 2);
  return start != NPOS && clock_end(s, start, PieceForm::Printed) == end ? start : NPOS;
}

// Start of the printed day field that ends at end, a gap standing before it:
// the weekday and the date are two words.
std::size_t day_start_before(std::string_view s, std::size_t end) {
  const std::size_t start = words_start_before(s, end, 2);
  return start != NPOS && read_day(s, start, PieceForm::Printed).end == end ? start : NPOS;
}

// The clocks and hours at the end of a line, and where a day field would end.
struct Tail {
  std::size_t begin_clock = 0;  // the head of a line without a day field ends here
  std::size_t gap_before_begin_clock = 0;
  std::string_view shift_begin;
  std::string_view shift_end;
  std::string_view hours;
};

std::optional<Tail> match_tail(std::string_view s) {
  const std::size_t hours_start = words_start_before(s, s.size(), 1);
  if (hours_start == NPOS || hours_end(s, hours_start, PieceForm::Printed) != s.size()) return std::nullopt;
  const std::size_t gap_before_hours = gap_start_before(s, hours_start);
  const std::size_t end_clock = clock_start_before(s, gap_before_hours);
  if (end_clock == NPOS) return std::nullopt;
  const std::size_t gap_before_end_clock = gap_start_before(s, end_clock);
  const std::size_t begin_clock = clock_start_before(s, gap_before_end_clock);
  if (begin_clock == NPOS) return std::nullopt;

  Tail tail;
  tail.hours = s.substr(hours_start);
  tail.shift_end = s.substr(end_clock, gap_before_hours - end_clock);
  tail.shift_begin = s.substr(begin_clock, gap_before_end_clock - begin_clock);
  tail.begin_clock = begin_clock;
  tail.gap_before_begin_clock = gap_start_before(s, begin_clock);
  return tail;
}

// Start of the day field before the clocks, whitespace standing before it.
std::size_t day_field_start(std::string_view s, const Tail& tail) {
  return day_start_before(s, tail.gap_before_begin_clock);
}

struct Head {
  std::string_view employee_name;
  std::string_view crew_job;
};

// The head is s[0, head_end) and ends with whitespace. In the comments, c is
// the head's character sequence and m its length in characters.
std::optional<Head> match_head(std::string_view s, std::size_t head_end) {
  const std::size_t last = head_end - whitespace_before(s, head_end);
  if (last == 0) return std::nullopt;
  const std::size_t second_last = last - char_length_before(s, last);  // c[m-2]
  if (second_last == 0) return std::nullopt;

  // The job and the gap after it need the head's last two characters at
  // least, so gap 2 (before the job) starts at c[m-3] or earlier. The name's
  // rest must end before gap 2, so it ends before the last whitespace at or
  // before c[m-3].
  std::size_t last_gap_candidate = NPOS;
  for (std::size_t pos = second_last; pos > 0; --pos) {
    if (const std::size_t n = whitespace_before(s, pos)) {
      last_gap_candidate = pos - n;
      break;
    }
  }
  if (last_gap_candidate == NPOS) return std::nullopt;

  // Preference 1: the first comma that is not the line's first character, is
  // followed by whitespace, and leaves at least one character between that
  // whitespace and the last gap candidate for the name's rest. A plain byte
  // loop, since a hostile line may hold a comma at every other byte.
  std::size_t comma = 1;
  std::size_t after_comma = NPOS;  // past the whole gap after the comma
  for (;; ++comma) {
    if (comma + 2 >= last_gap_candidate) return std::nullopt;
    if (s[comma] != ',') continue;
    after_comma = name_comma_end(s, comma, PieceForm::Printed);
    if (after_comma != NPOS && comma + 1 + whitespace_at(s, comma + 1) < last_gap_candidate) break;
  }

  // Preference 2: the longest gap after the comma that still leaves room.
  const std::size_t before_last_candidate = last_gap_candidate - char_length_before(s, last_gap_candidate);
  const std::size_t name_rest = std::min(after_comma, before_last_candidate);

  // Preference 3: the name's rest is its first word, which ends before the
  // last gap candidate at the latest.
  const std::size_t gap = name_rest_end(s, name_rest);

  // Preferences 4 and 5: the longest gap before the job, leaving c[m-2] at
  // least for the job; then the shortest job, whose gap runs to the head's end.
  const std::size_t job = std::min(whitespace_run_end(s, gap), second_last);
  const std::size_t job_end = std::max(whitespace_run_start(s, head_end), job + char_length_at(s, job));

  return Head{trim_whitespace(s.substr(0, gap)), trim_whitespace(s.substr(job, job_end - job))};
}

std::optional<PunchLineFields> with_head(std::string_view line, const Tail& tail, std::size_t head_end,
                                         std::string_view day) {
  const std::optional<Head> head = match_head(line, head_end);
  if (!head) return std::nullopt;
  return PunchLineFields{head->employee_name, head->crew_job, day, tail.shift_begin, tail.shift_end, tail.hours};
}

std::optional<PunchLineFields> match_with_day(std::string_view line, const Tail& tail) {
  const std::size_t day = day_field_start(line, tail);
  if (day == NPOS) return std::nullopt;
  return with_head(line, tail, day, line.substr(day, tail.gap_before_begin_clock - day));
}

}  // namespace

std::optional<PunchLineFields> match_punch_line(std::string_view line) {
  const std::optional<Tail> tail = match_tail(line);
  if (!tail) return std::nullopt;
  if (std::optional<PunchLineFields> fields = match_with_day(line, *tail)) return fields;
  return with_head(line, *tail, tail->begin_clock, {});
}

std::optional<PunchLineFields> match_punch_line_without_day(std::string_view line) {
  const std::optional<Tail> tail = match_tail(line);
  return tail ? with_head(line, *tail, tail->begin_clock, {}) : std::nullopt;
}

bool is_loose_punch_line(std::string_view line) { return match_punch_line_without_day(line).has_value(); }

}  // namespace punchtally
