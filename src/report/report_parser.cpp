// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_parser.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "hours/shift_times.h"
#include "report/punch_line_grammar.h"
#include "report/report_fields.h"
#include "report/report_phrases.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace punchtally {

namespace {

constexpr AnyCasePhrase HEADER_PHRASE(REPORT_HEADER_PHRASE);
constexpr AnyCasePhrase NOTE_PHRASES[] = {AnyCasePhrase(AUTO_CLOCKED_OUT_PHRASE), AnyCasePhrase(LONG_SHIFT_PHRASE),
                                          AnyCasePhrase(PLEASE_VERIFY_PHRASE)};
constexpr std::size_t SAMPLE_LINE_COUNT = 40;
// Long enough for any real report line, short enough to read in a dialog.
constexpr std::size_t SAMPLE_LINE_BYTES = 200;

// The report day from a line whose header phrase is followed by one space and
// a long date; empty when the line has none.
std::string header_day(std::string_view line) {
  for (std::size_t at = HEADER_PHRASE.find(line); at != std::string_view::npos; at = HEADER_PHRASE.find(line, at + 1)) {
    const std::size_t date_at = at + HEADER_PHRASE.text().size() + 1;
    if (date_at > line.size() || line[date_at - 1] != ' ') continue;
    const std::string_view rest = line.substr(date_at);
    if (const std::size_t length = long_date_prefix_length(rest)) return fmt_mmddyy(rest.substr(0, length));
  }
  return {};
}

// The name as the first words of a sentence: "the report" gives "The report".
std::string sentence_start(std::string_view name) {
  std::string words(name);
  if (!words.empty() && words.front() >= 'a' && words.front() <= 'z')
    words.front() = static_cast<char>(words.front() - 'a' + 'A');
  return words;
}

std::string failure_with_sample(std::string_view sentence, const std::vector<std::string>& sample) {
  std::string message(sentence);
  message += "\n\nSample lines:\n";
  for (std::size_t i = 0; i < sample.size(); ++i) {
    if (i != 0) message += '\n';
    message += sample[i];
  }
  return message;
}

bool is_money_line(std::string_view line) {
  // Most lines hold a letter or a blank and are turned down without a copy.
  for (const char c : line) {
    if (!is_ascii_digit(c) && c != ',' && c != '$' && c != '.') return false;
  }
  return is_money_text(without_thousands_separators(line));
}

// The value of a money line.
double money_value(std::string_view line) {
  const std::string digits = without_thousands_separators(line);
  return read_decimal(std::string_view(digits).substr(digits.starts_with('$') ? 1 : 0));
}

bool is_note_line(std::string_view line) {
  return std::any_of(std::begin(NOTE_PHRASES), std::end(NOTE_PHRASES),
                     [line](const AnyCasePhrase& phrase) { return phrase.found_in(line); });
}

// Lines that never make or change a row: notes of the report itself, column
// headings and the report header.
bool is_skipped_line(std::string_view line) {
  return starts_with_any_case(line, NOTE_PREFIX) || is_report_heading(line);
}

// One report line, with what the rules ask of it worked out once at most.
class LineFacts {
 public:
  explicit LineFacts(std::string_view line) : line_(line) {}

  std::string_view text() const { return line_; }

  const std::optional<PunchLineFields>& fields() {
    if (!fields_known_) {
      fields_ = match_punch_line(line_);
      fields_known_ = true;
    }
    return fields_;
  }

  bool is_money() {
    if (!money_) money_ = is_money_line(line_);
    return *money_;
  }

  bool is_note() {
    if (!note_) note_ = is_note_line(line_);
    return *note_;
  }

  bool is_total() const { return is_employee_total_line(line_); }

 private:
  std::string_view line_;
  bool fields_known_ = false;
  std::optional<PunchLineFields> fields_;
  std::optional<bool> money_;
  std::optional<bool> note_;
};

// Builds the row in its place in the list: a row is moved nowhere.
void append_row(detail::ReportWalk& walk, const PunchLineFields& fields, std::string_view day,
                std::size_t line_number) {
  const HoursFigure hours = read_hours_figure(fields.hours);
  PunchRow& row = walk.rows.emplace_back();
  row.employee_name = fields.employee_name;
  row.crew_job = fields.crew_job;
  row.day = day;
  row.shift_begin = fields.shift_begin;
  row.shift_end = fields.shift_end;
  row.hours = hours.value;
  walk.tally.row_read(hours.exact, row.hours);
  walk.line_numbers.push_back(line_number);
  walk.current = walk.rows.size() - 1;
}

enum class WithoutDay : unsigned char { MakeRow, Ignore };

// The walk's rules for one line that is not skipped.
void walk_line(detail::ReportWalk& walk, LineFacts& facts, std::size_t line_number, WithoutDay without_day,
               std::string_view report_day) {
  const bool has_row = walk.current != detail::ReportWalk::NO_ROW;
  if (facts.is_total()) {
    walk.tally.total_line(facts.text(), line_number, walk.rows);
    walk.current = detail::ReportWalk::NO_ROW;
  } else if (has_row && facts.is_money()) {
    walk.rows[walk.current].decl_tips = money_value(facts.text());
  } else if (has_row && facts.is_note()) {
    walk.rows[walk.current].note = facts.text();
  } else if (const auto& fields = facts.fields();
             fields && (!fields->day.empty() || without_day == WithoutDay::MakeRow)) {
    append_row(walk, *fields, fields->day.empty() ? report_day : fields->day, line_number);
  } else {
    walk.tally.line_ignored(facts.text(), line_number);
  }
}

void give_day(detail::ReportWalk& walk, const std::string& day) {
  for (PunchRow& row : walk.rows) {
    if (row.day.empty()) row.day = day;
  }
}

}  // namespace

bool is_report_heading(std::string_view line) {
  return starts_with_any_case(line, HEADINGS_WITH_DAY) || starts_with_any_case(line, HEADINGS_WITHOUT_DAY) ||
         HEADER_PHRASE.found_in(line);
}

ReportLineKind report_line_kind(std::string_view line) {
  if (HEADER_PHRASE.found_in(line)) return ReportLineKind::Header;
  if (starts_with_any_case(line, HEADINGS_WITH_DAY) || starts_with_any_case(line, HEADINGS_WITHOUT_DAY)) {
    return ReportLineKind::ColumnHeadings;
  }
  if (is_employee_total_line(line)) return ReportLineKind::EmployeeTotal;
  if (is_loose_punch_line(line)) return ReportLineKind::PunchLine;
  return ReportLineKind::None;
}

bool is_report_line(std::string_view line) { return report_line_kind(line) != ReportLineKind::None; }

bool shows_report_lines(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return is_report_line(line); });
}

std::string sample_line(std::string_view line) {
  if (line.size() <= SAMPLE_LINE_BYTES) return std::string(line);
  return std::string(utf8_prefix(line, SAMPLE_LINE_BYTES)) + "\xe2\x80\xa6";
}

void PunchReportReader::reserve(std::size_t rows) {
  main_.rows.reserve(rows);
  main_.line_numbers.reserve(rows);
}

void PunchReportReader::add_line(std::string_view line, std::size_t line_number) {
  if (sample_.size() < SAMPLE_LINE_COUNT) sample_.push_back(sample_line(line));
  if (report_day_.empty()) {
    report_day_ = header_day(line);
    if (!report_day_.empty()) {
      // The report has a day for every punch line: the rows that waited for
      // one take it, and ignoring them is no reading any more.
      give_day(main_, report_day_);
      ignoring_.reset();
    }
  }
  LineFacts facts(line);
  // Until a header date is known, whether the report has punch lines with a
  // day field decides the reading, so every line is matched; after that only
  // the lines that the rules reach are, and those before the first punch line.
  if (report_day_.empty() || !punch_line_seen_) {
    if (const auto& fields = facts.fields()) {
      punch_line_seen_ = true;
      with_day_seen_ = with_day_seen_ || !fields->day.empty();
    }
  }
  if (is_skipped_line(line)) return;
  // The two readings part at the first punch line without a day field.
  if (report_day_.empty() && !ignoring_ && facts.fields() && facts.fields()->day.empty()) ignoring_ = main_;
  walk_line(main_, facts, line_number, WithoutDay::MakeRow, report_day_);
  if (ignoring_) walk_line(*ignoring_, facts, line_number, WithoutDay::Ignore, report_day_);
}

PunchReportReader::PunchReportReader(std::string source_name) : source_name_(std::move(source_name)) {}

PunchReportReader::Result PunchReportReader::finish(const LogSink& log,
                                                    const FallbackDateSource& fallback_date_values) && {
  // Whatever happens below, the reader is new again after this call.
  PunchReportReader done(source_name_);
  std::swap(*this, done);
  return std::move(done).result(log, fallback_date_values);
}

PunchReportReader::Result PunchReportReader::result(const LogSink& log,
                                                    const FallbackDateSource& fallback_date_values) && {
  if (!punch_line_seen_) {
    throw NoPunchLinesError(failure_with_sample(
        sentence_start(source_name_) + " holds no punch lines: it is empty or not an Employee Punch Report.", sample_));
  }
  detail::ReportWalk* walk = &main_;
  if (report_day_.empty() && with_day_seen_) {
    if (ignoring_) walk = &*ignoring_;
  } else if (report_day_.empty()) {
    log("Report header date not found; using fallback day from currently selected report start date.");
    std::string fallback_day;
    for (const std::string& candidate : fallback_date_values()) {
      if (is_long_date(candidate)) {
        fallback_day = fmt_mmddyy(candidate);
        break;
      }
    }
    if (fallback_day.empty()) throw ReportError("Could not find report date in header or visible date fields.");
    give_day(main_, fallback_day);
  }
  if (walk->rows.empty()) {
    throw ReportError(
        failure_with_sample("Could not parse any employee punch rows from " + source_name_ + ".", sample_));
  }
  log("Parsed " + std::to_string(walk->rows.size()) + " employee punch rows.");
  walk->tally.report_ended(walk->rows, walk->line_numbers);
  return Result{std::move(walk->rows), std::move(walk->line_numbers), walk->tally.take_findings()};
}

PunchReportReader::Result parse_punch_report_lines(const ReportSource& source, const LogSink& log,
                                                   const FallbackDateSource& fallback_date_values) {
  PunchReportReader reader(source.name);
  reader.reserve(source.row_room);
  source.for_each_line([&reader](std::string_view line, std::size_t number) { reader.add_line(line, number); });
  PunchReportReader::Result result = std::move(reader).finish(log, fallback_date_values);
  result.findings.pages_not_read = source.pages_not_read;
  return result;
}

}  // namespace punchtally
