/*
 * Turns the lines of a punch report into rows in two passes. The first classifies each line and
 * counts the punch lines, which decides whether this is a report at all and whether a fallback day
 * is needed. The second builds the rows and keeps the position of the latest one, so that the
 * money and note lines after it can be added to it until an employee total closes it. Failures
 * that leave nothing to return quote the first lines of the page in the error.
 */
#include "portal/report_parser.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "hours/shift_times.h"
#include "portal/punch_line_grammar.h"
#include "portal/report_characters.h"
#include "portal/report_fields.h"
#include "report/report_error.h"

namespace punchtally {

namespace {

constexpr AnyCasePhrase kHeaderPhrase("employee punch report for");
constexpr AnyCasePhrase kNotePhrases[] = {AnyCasePhrase("auto-clocked out"), AnyCasePhrase("unusually long shift"),
                                          AnyCasePhrase("please verify")};
constexpr std::size_t kSampleLineCount = 40;

enum class LineKind : std::uint8_t { other, punch_without_day, punch_with_day };

// The report day from the first line whose header phrase is followed by one
// space and a long date; empty when no line has one.
std::string find_header_day(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const std::string_view text = line;
    // A line may hold the phrase more than once; when no date follows one occurrence, the search
    // resumes one character further on.
    for (std::size_t at = kHeaderPhrase.find(text); at != std::string_view::npos;
         at = kHeaderPhrase.find(text, at + 1)) {
      // The phrase has 25 characters, so one found at 0 needs its space at 25 and its date at 26.
      // A line that ends with the phrase fails the size test before that space is read.
      const std::size_t date_at = at + kHeaderPhrase.text().size() + 1;
      if (date_at > text.size() || text[date_at - 1] != ' ') continue;
      const std::string_view rest = text.substr(date_at);
      if (const std::size_t length = long_date_prefix_length(rest)) return fmt_mmddyy(rest.substr(0, length));
    }
  }
  return {};
}

std::string failure_with_sample(std::string_view sentence, const std::vector<std::string>& lines) {
  std::string message(sentence);
  message += "\n\nSample lines:\n";
  const std::size_t count = std::min(lines.size(), kSampleLineCount);
  for (std::size_t i = 0; i < count; ++i) {
    if (i != 0) message += '\n';
    message += lines[i];
  }
  return message;
}

std::string fallback_report_day(const LogSink& log, const FallbackDateSource& fallback_date_values) {
  log("Report header date not found; using fallback day from currently selected report start date.");
  // Values in another form are passed over, and the first long date wins even if later ones
  // differ.
  for (const std::string& candidate : fallback_date_values()) {
    if (is_long_date(candidate)) return fmt_mmddyy(candidate);
  }
  throw ReportError("Could not find report date in header or visible date fields.");
}

bool is_money_line(std::string_view line) {
  // Most lines hold a letter or a blank and are turned down without a copy.
  for (const char c : line) {
    if (!is_ascii_digit(c) && c != ',' && c != '$' && c != '.') return false;
  }
  // Commas are dropped wherever they stand, so "1,234.50" is tested as "1234.50". An empty line
  // gets this far too and is refused by is_money_text.
  std::string without_commas;
  without_commas.reserve(line.size());
  for (const char c : line) {
    if (c != ',') without_commas.push_back(c);
  }
  return is_money_text(without_commas);
}

// Expects a line that is_money_line accepted; "$1,234.50" is read as 1234.5. Other characters
// would reach read_decimal and make it throw.
double money_value(std::string_view line) {
  std::string digits;
  digits.reserve(line.size());
  for (const char c : line) {
    if (c != ',' && c != '$') digits.push_back(c);
  }
  return read_decimal(digits);
}

bool is_note_line(std::string_view line) {
  return std::any_of(std::begin(kNotePhrases), std::end(kNotePhrases),
                     [line](const AnyCasePhrase& phrase) { return phrase.found_in(line); });
}

// Lines that never make or change a row: notes of the report itself, column
// headings and the report header.
bool is_skipped_line(std::string_view line) {
  // The note and column headings count only at the start of a line, the report header anywhere in
  // it.
  return starts_with_any_case(line, "note:") ||
         starts_with_any_case(line, "employee job day shift begin shift end hours") ||
         starts_with_any_case(line, "employee job shift begin shift end hours") || kHeaderPhrase.found_in(line);
}

// The declared tips and the note are not set here; they come from lines that follow the punch
// line.
PunchRow make_row(const PunchLineFields& fields, std::string day) {
  PunchRow row;
  row.employee_name = fields.employee_name;
  row.crew_job = fields.crew_job;
  row.day = std::move(day);
  row.shift_begin = fields.shift_begin;
  row.shift_end = fields.shift_end;
  row.hours = read_decimal(fields.hours);
  return row;
}

}  // namespace

std::vector<PunchRow> parse_punch_report_lines(const std::vector<std::string>& lines, const LogSink& log,
                                               const FallbackDateSource& fallback_date_values) {
  std::string report_day = find_header_day(lines);

  std::vector<LineKind> kinds(lines.size(), LineKind::other);
  std::size_t with_day_count = 0;
  std::size_t without_day_count = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The form with a day is tried first, so a line that fits both keeps its own day.
    if (match_punch_line_with_day(lines[i])) {
      kinds[i] = LineKind::punch_with_day;
      ++with_day_count;
    } else if (is_loose_punch_line(lines[i])) {
      kinds[i] = LineKind::punch_without_day;
      ++without_day_count;
    }
  }
  if (with_day_count == 0 && without_day_count == 0) {
    throw ReportError(
        failure_with_sample("The page after submit does not look like the Employee Punch results page.", lines));
  }
  // The fallback is asked for only when no punch line carries a day. If some do and the header has
  // none, the lines without a day are left out below rather than given a guessed date.
  if (report_day.empty() && with_day_count == 0) report_day = fallback_report_day(log, fallback_date_values);

  std::vector<PunchRow> rows;
  // The counts are an upper limit, as a counted line may still be skipped or taken as a note.
  rows.reserve(with_day_count + (report_day.empty() ? 0 : without_day_count));
  // A position, not a pointer: appending may move the rows.
  constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
  std::size_t current = kNoRow;
  // The order of the tests matters: while a row is open, a punch line that contains a note phrase
  // becomes that row's note and starts no new row. A second money or note line replaces the first.
  // Skipped lines leave the row open.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (is_skipped_line(line)) continue;
    if (starts_with_any_case(line, "employee total")) {
      // With the row closed, amounts printed after the total cannot overwrite the last row's tips;
      // they are ignored until the next punch line.
      current = kNoRow;
    } else if (current != kNoRow && is_money_line(line)) {
      rows[current].decl_tips = money_value(line);
    } else if (current != kNoRow && is_note_line(line)) {
      rows[current].note = line;
    } else if (kinds[i] == LineKind::punch_with_day) {
      const PunchLineFields fields = *match_punch_line_with_day(line);
      rows.push_back(make_row(fields, std::string(fields.day)));
      current = rows.size() - 1;
    } else if (kinds[i] == LineKind::punch_without_day && !report_day.empty()) {
      rows.push_back(make_row(*match_punch_line_without_day(line), report_day));
      current = rows.size() - 1;
    }
  }
  // Punch lines were counted, yet none may have become a row, for instance when each of them
  // begins with "note:".
  if (rows.empty()) {
    throw ReportError(failure_with_sample("Could not parse any employee punch rows from the report.", lines));
  }
  log("Parsed " + std::to_string(rows.size()) + " employee punch rows.");
  return rows;
}

}  // namespace punchtally
