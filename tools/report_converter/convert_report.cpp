#include "convert_report.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/export_to_word.h"
#include "error/value_error.h"
#include "hours/punch_row.h"
#include "hours/report_date.h"
#include "hours/shift_times.h"
#include "report/finding_text.h"
#include "report/report_parser.h"
#include "report_input.h"
#include "text/month_day_year.h"
#include "text/whitespace.h"

namespace punchtally {

namespace {

// The shortest punch line, its line break included ("a, b c 1:00 AM 1:00 AM
// 1"): no report holds more rows than its size over this.
constexpr std::size_t SHORTEST_PUNCH_LINE_BYTES = 25;

std::string trimmed(std::string_view text) { return std::string(trim_whitespace(text)); }

// A checked MM-DD-YYYY date as month/day/year without leading zeros, the way
// the report writes a long date: 03-04-2024 gives 3/4/2024.
std::string as_long_date(const std::string& date) {
  const MonthDayYear read = *read_month_day_year(date, REPORT_DATE_FORM).date;
  char year[8];
  std::snprintf(year, sizeof year, "%04u", read.year);
  return std::to_string(read.month) + "/" + std::to_string(read.day) + "/" + year;
}

// The summary fails on the first row whose day or clock texts it cannot read,
// without knowing where the row came from. This finds that row in report
// order and names its line.
void name_unreadable_row(const PunchReportReader::Result& parsed, const ReportInput& input) {
  for (std::size_t i = 0; i < parsed.rows.size(); ++i) {
    const PunchRow& row = parsed.rows[i];
    try {
      parse_shift_datetimes(row.day, row.shift_begin, row.shift_end);
    } catch (const ValueError& error) {
      const std::size_t number = parsed.line_numbers[i];
      std::string message = "Cannot read line " + std::to_string(number) + " of report " + input.name();
      if (const std::optional<std::string> line = input.reread_line(number)) message += ": " + sample_line(*line);
      throw ValueError(message + "\n" + error.what());
    }
  }
}

}  // namespace

void convert_report(const ConverterOptions& options, std::ostream& out, std::ostream& err) {
  const std::string output_path = trimmed(options.output_path);
  const std::string start_date = trimmed(options.start_date);
  const std::string end_date = trimmed(options.end_date);
  if (output_path.empty()) throw ValueError("Output path is required.");
  validate_report_date(start_date, "Start date");
  validate_report_date(end_date, "End date");

  ReportInput input(options.report_path);
  PunchReportReader reader;
  // Room that is reserved but never filled costs address space only.
  reader.reserve(input.size_hint() / SHORTEST_PUNCH_LINE_BYTES);
  input.for_each_line([&reader](std::string_view line, std::size_t number) { reader.add_line(line, number); });
  PunchReportReader::Result parsed;
  try {
    parsed = reader.finish([&out](const std::string& line) { out << line << '\n'; },
                           [&] {
                             return std::vector<std::string>{as_long_date(start_date), as_long_date(end_date)};
                           });
  } catch (const NoPunchLinesError&) {
    // The parser's own message speaks of a page after submit, which the
    // converter has not got.
    throw ValueError("Report " + input.name() + " holds no punch lines: it is empty or not an Employee Punch Report.");
  }
  const std::vector<std::string> warnings = finding_texts(parsed.findings);
  for (const std::string& warning : warnings) err << "warning: " << warning << '\n';
  if (!warnings.empty() && options.findings == FindingPolicy::fail) {
    throw ValueError("--strict: the report gave " + std::to_string(warnings.size()) + " warning(s); " + output_path +
                     " was not written.");
  }
  if (range_exceeds_a_week(start_date, end_date)) err << LONG_RANGE_NOTE << '\n';
  err.flush();
  try {
    export_to_word(parsed.rows, start_date, end_date, output_path);
  } catch (const ValueError&) {
    name_unreadable_row(parsed, input);
    throw;
  }
  out << "Done. Exported " << parsed.rows.size() << " row(s) to:\n" << output_path << '\n';
}

}  // namespace punchtally
