#include "convert_report.h"

#include <string>
#include <string_view>
#include <vector>

#include "document/export_to_word.h"
#include "error/value_error.h"
#include "hours/punch_row.h"
#include "hours/report_date.h"
#include "portal/report_characters.h"
#include "portal/report_parser.h"
#include "report_input.h"

namespace punchtally {

namespace {

std::string trimmed(std::string_view text) { return std::string(trim_whitespace(text)); }

// A checked MM-DD-YYYY date as month/day/year without leading zeros, the way
// the report writes a long date: 03-04-2024 gives 3/4/2024.
std::string as_long_date(const std::string& date) {
  const std::size_t first = date.find('-');
  const std::size_t second = date.find('-', first + 1);
  const auto number = [&](std::size_t begin, std::size_t end) {
    return std::to_string(std::stoi(date.substr(begin, end - begin)));
  };
  return number(0, first) + "/" + number(first + 1, second) + "/" + date.substr(second + 1);
}

}  // namespace

void convert_report(const ConverterOptions& options, std::ostream& out) {
  const std::string output_path = trimmed(options.output_path);
  const std::string start_date = trimmed(options.start_date);
  const std::string end_date = trimmed(options.end_date);
  if (output_path.empty()) throw ValueError("Output path is required.");
  validate_report_date(start_date, "Start date");
  validate_report_date(end_date, "End date");

  std::vector<PunchRow> rows;
  {
    // The lines are let go before the document is built.
    const std::vector<std::string> lines = read_report_lines(options.report_path);
    rows = parse_punch_report_lines(
        lines, [&out](const std::string& line) { out << line << '\n'; },
        [&] {
          return std::vector<std::string>{as_long_date(start_date), as_long_date(end_date)};
        });
  }
  export_to_word(rows, start_date, end_date, output_path);
  out << "Done. Exported " << rows.size() << " row(s) to:\n" << output_path << '\n';
}

}  // namespace punchtally
