// Feeds arbitrary text through the report reading road: cutting into report
// lines, then parsing, with a fallback source whose candidates come from the
// input too. Only crashes, sanitizer reports and hangs count as findings; the
// parse is allowed to fail with its own errors.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hours/value_error.h"
#include "portal/punch_line_grammar.h"
#include "portal/report_lines.h"
#include "portal/report_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = punchtally::split_report_lines(text);
  for (const std::string& line : lines) {
    const auto with_day = punchtally::match_punch_line_with_day(line);
    // A line with a day field always reads without one too.
    if (with_day && !punchtally::is_loose_punch_line(line)) __builtin_trap();
  }
  std::size_t log_lines = 0;
  try {
    const auto rows = punchtally::parse_punch_report_lines(
        lines, [&log_lines](const std::string&) { ++log_lines; },
        [&lines] { return std::vector<std::string>(lines.begin(), lines.end()); });
    if (rows.empty() || log_lines == 0 || log_lines > 2) __builtin_trap();
  } catch (const punchtally::ValueError&) {
  } catch (const std::runtime_error&) {
  }
  return 0;
}
