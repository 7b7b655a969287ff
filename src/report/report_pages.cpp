// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_pages.h"

#include <algorithm>
#include <utility>

#include "report/report_parser.h"
#include "text/ascii.h"
#include "text/whitespace.h"

namespace punchtally {
namespace {

// Finds where a page stands in a paged report and joins the pages' lines into one list with
// running line numbers. The marker search tries each occurrence of the word in turn and reads on
// from there, position by position, until a part fails to match. The joining side keeps the
// headings seen and the count of lines so far between calls, so pages must be added in report
// order before the reading is taken.
constexpr std::string_view PAGE_WORD = "page";

bool is_letter(char c) { return is_ascii_upper(c) || (c >= 'a' && c <= 'z'); }

std::size_t skip_gaps(std::string_view text, std::size_t at) { return at + whitespace_run_at(text, at); }

// A whole number at `at`: its value and where it ends; nothing when there
// are no digits there or too many to be a page number.
std::optional<std::pair<std::size_t, std::size_t>> number_at(std::string_view text, std::size_t at) {
  constexpr std::size_t MOST_DIGITS = 6;
  std::size_t value = 0;
  std::size_t end = at;
  while (end < text.size() && is_ascii_digit(text[end]) && end - at < MOST_DIGITS) {
    value = value * 10 + static_cast<std::size_t>(text[end] - '0');
    ++end;
  }
  // A digit left after six means the number is too long: "1234567" gives nothing rather than
  // 123456.
  if (end == at || (end < text.size() && is_ascii_digit(text[end]))) return std::nullopt;
  return std::pair{value, end};
}

std::optional<PageMarker> marker_at(std::string_view line, std::size_t word_at) {
  std::size_t at = word_at + PAGE_WORD.size();
  const std::size_t page_at = skip_gaps(line, at);
  if (page_at == at) return std::nullopt;
  const auto page = number_at(line, page_at);
  if (!page) return std::nullopt;
  at = skip_gaps(line, page->second);
  if (at < line.size() && line[at] == '/') {
    at = skip_gaps(line, at + 1);
  } else {
    // Without a slash the gap before "of" is required, so "2of 3" is no marker; the length check
    // keeps both letter reads inside the line.
    if (at == page->second || at + 2 > line.size() || lower_ascii(line[at]) != 'o' ||
        lower_ascii(line[at + 1]) != 'f') {
      return std::nullopt;
    }
    const std::size_t count_at = skip_gaps(line, at + 2);
    if (count_at == at + 2) return std::nullopt;
    at = count_at;
  }
  const auto count = number_at(line, at);
  if (!count || page->first == 0 || page->first > count->first) return std::nullopt;
  return PageMarker{page->first, count->first};
}

}  // namespace

std::optional<PageMarker> find_page_marker(const std::vector<std::string>& lines) {
  static constexpr AnyCasePhrase WORD(PAGE_WORD);
  for (const std::string& line : lines) {
    for (std::size_t at = WORD.find(line); at != std::string::npos; at = WORD.find(line, at + 1)) {
      // Turns down "homepage 2 of 3" but goes on to later occurrences in the same line.
      if (at > 0 && is_letter(line[at - 1])) continue;
      if (const auto marker = marker_at(line, at)) return marker;
    }
  }
  return std::nullopt;
}

void PagedReportLines::add_page(std::vector<std::string> lines, std::vector<std::size_t> line_numbers,
                                std::size_t last_line_number) {
  if (pages_ == 0) {
    // Most reports have one page, which is taken as it is.
    lines_ = std::move(lines);
    line_numbers_ = std::move(line_numbers);
  } else {
    // The first page's headings are gathered only once a second page arrives, so a single page
    // never pays for the search.
    if (pages_ == 1) {
      for (const std::string& line : lines_) {
        if (is_report_heading(line)) headings_.push_back(line);
      }
    }
    std::size_t dropped = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string& line = lines[i];
      if (is_report_heading(line)) {
        if (std::find(headings_.begin(), headings_.end(), line) != headings_.end()) {
          ++dropped;
          continue;
        }
        headings_.push_back(line);
      }
      line_numbers_.push_back(lines_before_ + line_numbers[i] - dropped);
      lines_.push_back(std::move(line));
    }
    // Dropped headings leave the page's length too, or the next page's numbers would skip ahead.
    last_line_number -= dropped;
  }
  lines_before_ += last_line_number;
  ++pages_;
}

// Call last: the lines move out, but the headings and counts stay behind.
ReportReading PagedReportLines::take_reading(std::optional<PagesNotRead> pages_not_read) {
  return ReportReading{std::move(lines_), std::move(line_numbers_), pages_not_read};
}

}  // namespace punchtally
