// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PunchReportReader takes a report a line at a time and matches each line
// once. These tests hold it to a plain reading of the report's rules that
// sees all lines at once (header date first, then the two kinds of punch
// lines, the fallback, then the walk), on many generated reports.

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "error/value_error.h"
#include "hours/shift_times.h"
#include "numbered_lines.h"
#include "reading_with_day.h"
#include "report/punch_line_grammar.h"
#include "report/report_fields.h"
#include "report/report_parser.h"
#include "report/report_source.h"

namespace punchtally {
namespace {

using Lines = std::vector<std::string>;

// Changes ASCII letters only and keeps the length, so a position found in the lowered copy is
// valid in the original line as well.
std::string lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Only the line is lowered, so the phrase must be given in lower case, here and in begins.
bool contains(const std::string& line, const std::string& phrase) {
  return lower(line).find(phrase) != std::string::npos;
}
// With position 0, rfind looks at the start of the line alone.
bool begins(const std::string& line, const std::string& phrase) { return lower(line).rfind(phrase, 0) == 0; }

// What one parse gave: rows, or the message it failed with; and its log.
struct Outcome {
  std::vector<std::string> rows;  // each row's fields joined
  // Empty when the parse gave rows. The log keeps what was written before the failure.
  std::string failure;
  std::vector<std::string> log;
};

std::string row_text(const PunchRow& row) {
  return row.employee_name + "|" + row.crew_job + "|" + row.day + "|" + row.shift_begin + "|" + row.shift_end + "|" +
         std::to_string(row.hours) + "|" + std::to_string(row.decl_tips) + "|" + row.note;
}

// Starts with the blank line that parts it from the message. The cap mirrors the parser's forty
// lines, though generated reports have nine at most.
std::string sample(const Lines& lines) {
  std::string text = "\n\nSample lines:\n";
  for (std::size_t i = 0; i < lines.size() && i < 40; ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

// The rules read plainly, all lines at hand.
std::vector<PunchRow> plain_parse(const Lines& lines, std::vector<std::string>& log,
                                  const std::vector<std::string>& candidates) {
  // Empty stands for no report day, which both the fallback and the walk test for.
  std::string report_day;
  for (const std::string& line : lines) {
    const std::string lowered = lower(line);
    bool found = false;
    // Goes on to later places in the same line, as the phrase may first stand without a date and
    // then with one.
    for (std::size_t at = lowered.find("employee punch report for"); at != std::string::npos;
         at = lowered.find("employee punch report for", at + 1)) {
      // The phrase has 25 characters, so with the phrase at 0 the blank is at 25 and the date
      // begins at 26. A line that ends with the phrase is caught by the size check before
      // line[date_at - 1] is read.
      const std::size_t date_at = at + 26;
      if (date_at > line.size() || line[date_at - 1] != ' ') continue;
      const std::string rest = line.substr(date_at);
      // A length of 0 means no date. From "1/6/2024 to 1/12/2024" the first 8 characters are
      // taken.
      if (const std::size_t length = long_date_prefix_length(rest)) {
        report_day = fmt_mmddyy(rest.substr(0, length));
        found = true;
        break;
      }
    }
    if (found) break;
  }
  // Every line is tried here, notes and headings too. A quoted punch line in a note thus gets past
  // the first failure and leads to the one about missing rows.
  bool with_day = false;
  bool without_day = false;
  for (const std::string& line : lines) {
    with_day = with_day || reading_with_day(line).has_value();
    without_day = without_day || match_punch_line_without_day(line).has_value();
  }
  if (!with_day && !without_day) {
    throw std::runtime_error("The report holds no punch lines: it is empty or not an Employee Punch Report." +
                             sample(lines));
  }
  // One line with a day is enough to do without the fallback; lines without a day then give no
  // rows.
  if (report_day.empty() && !with_day) {
    log.emplace_back("Report header date not found; using fallback day from currently selected report start date.");
    for (const std::string& candidate : candidates) {
      // The first candidate in long form decides: of "1/5/24" and "1/7/2024" it is the second.
      if (is_long_date(candidate)) {
        report_day = fmt_mmddyy(candidate);
        break;
      }
    }
    if (report_day.empty()) throw std::runtime_error("Could not find report date in header or visible date fields.");
  }
  std::vector<PunchRow> rows;
  // True while the last row may still take tips and a note.
  bool current = false;
  for (const std::string& line : lines) {
    // Skipped lines leave the current row open, so an amount after repeated headings still belongs
    // to it.
    if (begins(line, "note:") || begins(line, "employee job day shift begin shift end hours") ||
        begins(line, "employee job shift begin shift end hours") || contains(line, "employee punch report for")) {
      continue;
    }
    std::string without_commas;
    for (const char c : line) {
      if (c != ',') without_commas += c;
    }
    // Stands before the punch line readings: "Employee Total, Sam Cook Wed 1/3/24 ..." closes the
    // row and gives none.
    if (begins(line, "employee total")) {
      current = false;
    } else if (current && is_money_text(without_commas)) {
      // "$1,012.50" has lost its comma by now and loses its dollar sign here, so "1012.50" is
      // read. A later amount replaces an earlier one.
      std::string digits;
      for (const char c : without_commas) {
        if (c != '$') digits += c;
      }
      rows.back().decl_tips = read_decimal(digits);
    } else if (current && (contains(line, "auto-clocked out") || contains(line, "unusually long shift") ||
                           contains(line, "please verify"))) {
      // Tested before the punch line readings, so a punch line with "Please Verify" in its job is
      // a note while a row is current and a row of its own otherwise.
      rows.back().note = line;
    } else if (const auto fields = reading_with_day(line)) {
      rows.push_back({std::string(fields->employee_name), std::string(fields->crew_job), std::string(fields->day),
                      std::string(fields->shift_begin), std::string(fields->shift_end), read_decimal(fields->hours),
                      0.0, ""});
      current = true;
    } else if (const auto bare = match_punch_line_without_day(line); bare && !report_day.empty()) {
      rows.push_back({std::string(bare->employee_name), std::string(bare->crew_job), report_day,
                      std::string(bare->shift_begin), std::string(bare->shift_end), read_decimal(bare->hours), 0.0,
                      ""});
      current = true;
    }
  }
  if (rows.empty())
    throw std::runtime_error("Could not parse any employee punch rows from the report." + sample(lines));
  // Logged only once there are rows, so a failed parse lacks this line.
  log.push_back("Parsed " + std::to_string(rows.size()) + " employee punch rows.");
  return rows;
}

// Runs either parser the same way, so that results and failures compare as text. Rows are joined
// only after the parse has returned, so a failure leaves them empty.
template <typename Parse>
Outcome outcome_of(Parse parse) {
  Outcome outcome;
  try {
    for (const PunchRow& row : parse(outcome.log)) outcome.rows.push_back(row_text(row));
  } catch (const ValueError& error) {
    outcome.failure = std::string("value error: ") + error.what();
  } catch (const std::runtime_error& error) {
    outcome.failure = error.what();
  }
  return outcome;
}

// Many of these lines fall under two rules at once, such as a punch line that is also a note or
// begins like a total. A random order then tests which rule goes first.
const Lines POOL = {
    "Employee Punch Report for 1/5/2024",
    "EMPLOYEE PUNCH REPORT FOR 1/6/2024 to 1/12/2024",
    "Employee Punch Report for the week",
    "Employee Punch Report for 13/45/2024",
    "Employee Job Day Shift Begin Shift End Hours",
    "Employee Job Shift Begin Shift End Hours",
    "Note: times are local",
    "Note: Doe, Mary Cook Mon 1/1/24 9:00 AM 5:00 PM 8.00",
    "Employee Total 16.00",
    "$1,012.50",
    "7.25",
    "Auto-clocked out by system",
    "Manager: please verify",
    "Store 12",
    "Doe, Mary Ann Cook Mon 1/1/24 9:00 AM 5:00 PM 8.00",
    "Doe, Jr., Mary Line Cook Fri 1/5/24 4:30 PM 11:15 PM 6.75",
    "Roe, Pat Server 4:30 PM 11:15 PM 6.75",
    "Cook, Line Roe, Pat 9:00 AM 5:00 PM 8",
    "Doe, Mary Please Verify Tue 1/2/24 9:00 AM 5:00 PM 8.00",
    "Roe, Pat Unusually long shift 1:00 AM 1:00 AM 24",
    "Employee Total, Sam Cook Wed 1/3/24 9:00 AM 5:00 PM 8.00",
};

TEST(PunchReportReader, ReadsGeneratedReportsAsThePlainRulesDo) {
  // The standard fixes what this generator yields for a seed, so each run sees the same reports.
  std::mt19937 random(2024);
  // No candidate at all, a short date before a long one, and a date in long form that is in no
  // calendar.
  const std::vector<std::vector<std::string>> candidate_sets = {{}, {"1/5/24", "1/7/2024"}, {"13/45/2024"}};
  for (int report = 0; report < 5000; ++report) {
    // From no lines up to nine, so the empty report is among them.
    Lines lines(random() % 10);
    for (std::string& line : lines) line = POOL[random() % POOL.size()];
    const std::vector<std::string>& candidates = candidate_sets[random() % candidate_sets.size()];
    const Outcome expected =
        outcome_of([&](std::vector<std::string>& log) { return plain_parse(lines, log, candidates); });
    const Outcome actual = outcome_of([&](std::vector<std::string>& log) {
      return parse_punch_report_lines(
                 source_of(numbered_lines(lines)), [&log](const std::string& line) { log.push_back(line); },
                 [&candidates] { return candidates; })
          .rows;
    });
    // Stops at the first report that differs and prints its lines, which is enough to repeat the
    // case by hand.
    ASSERT_EQ(actual.rows, expected.rows) << ::testing::PrintToString(lines);
    ASSERT_EQ(actual.failure, expected.failure) << ::testing::PrintToString(lines);
    ASSERT_EQ(actual.log, expected.log) << ::testing::PrintToString(lines);
  }
}

TEST(PunchReportReader, GivesBackEachRowsLineNumber) {
  PunchReportReader reader;
  reader.add_line("Employee Punch Report for 1/5/2024", 1);
  reader.add_line("Roe, Pat Server 4:30 PM 11:15 PM 6.75", 3);
  reader.add_line("7.25", 4);
  reader.add_line("Doe, Mary Cook Mon 1/1/24 9:00 AM 5:00 PM 8.00", 9);
  const PunchReportReader::Result result = std::move(reader).finish([](const std::string&) {}, [] { return Lines{}; });
  ASSERT_EQ(result.rows.size(), 2u);
  EXPECT_EQ(result.line_numbers, (std::vector<std::size_t>{3, 9}));
  EXPECT_EQ(result.rows[0].day, "Fri 01/05/24");
  EXPECT_EQ(result.rows[0].decl_tips, 7.25);
}

// A reader that finished, well or not, reads the next report as a new one:
// nothing of the first report's header date, rows or failure carries over.
TEST(PunchReportReader, IsNewAgainAfterFinish) {
  PunchReportReader reader("report week10.txt");
  reader.add_line("Employee Punch Report for 1/5/2024", 1);
  reader.add_line("Doe, Mary Cook 9:00 AM 5:00 PM 8.00", 2);
  const auto no_log = [](const std::string&) {};
  EXPECT_EQ(std::move(reader).finish(no_log, [] { return Lines{}; }).rows.size(), 1u);
  try {
    (void)std::move(reader).finish(no_log, [] { return Lines{}; });  // NOLINT(bugprone-use-after-move)
    // FAIL records the failure and returns; it does not throw, so the handler below is not
    // entered.
    FAIL() << "a reader without lines gave rows";
  } catch (const NoPunchLinesError& error) {
    // The sample is empty although the first report had two lines. The name given to the reader
    // outlasts finish and starts the message with a capital.
    EXPECT_EQ(
        std::string(error.what()),
        "Report week10.txt holds no punch lines: it is empty or not an Employee Punch Report.\n\nSample lines:\n");
  }
  // No header date now: the fallback gives the day.
  reader.add_line("Roe, Pat Server 4:30 PM 11:15 PM 6.75", 7);  // NOLINT(bugprone-use-after-move)
  const PunchReportReader::Result second =
      std::move(reader).finish(no_log, [] { return Lines{"1/8/2024"}; });  // NOLINT(bugprone-use-after-move)
  ASSERT_EQ(second.rows.size(), 1u);
  // A header date left over from the first report would give "Fri 01/05/24" here.
  EXPECT_EQ(second.rows[0].day, "Mon 01/08/24");
  EXPECT_EQ(second.line_numbers, std::vector<std::size_t>{7});
}

TEST(PunchReportReader, CutsLongSampleLinesOnACharacterBoundary) {
  // The two-byte character takes bytes 200 and 201, so a cut after 200 bytes would leave half of
  // it. The sample leaves out the whole character and puts an ellipsis after the 199 letters.
  const std::string long_line = std::string(199, 'x') + "\xc3\xa9" + std::string(5000, 'y');
  try {
    parse_punch_report_lines(
        source_of(numbered_lines({long_line})), [](const std::string&) {}, [] { return Lines{}; });
    FAIL() << "a report without punch lines was read";
  } catch (const NoPunchLinesError& error) {
    EXPECT_EQ(std::string(error.what()),
              "The report holds no punch lines: it is empty or not an Employee Punch Report.\n\nSample lines:\n" +
                  std::string(199, 'x') + "\xe2\x80\xa6");
  }
}

}  // namespace
}  // namespace punchtally
